// Every on-screen control of every HUD takes a finger at its centre, in every mode
// and view of the real gameplay scene, at the HUD scale of 100% and of 150%:
// nothing full-screen (the gun views' aim drag areas) sits over a button, the
// pause button above all. The tank's fire button fires by the fire mode of the assists.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HudScale.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "game/core/AssistSettings.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/missions/combat/TankShoot.h"
#include "kits/vehicle/VehicleTouchButton.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class GameplayHudTapTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Screen::SetSize(1280, 720);
    EventSystem::Reset();
    Application::SetOffline(true);
    SceneManager::ClearRegistry();
    content::RegisterScenes();
  }
  void TearDown() override {
    Application::SetOffline(false);
    SceneFixture::TearDown();
  }
  static Vec2 Centre(SceneObject& o) { return o.GetComponent<RectTransform>()->WorldRect().center(); }
  // A finger down and up where a player would tap.
  static void Tap(SceneObject& o) {
    EventSystem::PointerDown(7, Centre(o));
    EventSystem::PointerUp(7, Centre(o));
  }
  // The controls a player sees on the main canvas: buttons and the driving pedals.
  static std::vector<SceneObject*> VisibleControls(SceneObject& canvas) {
    std::vector<SceneObject*> out;
    for (Button* b : canvas.GetComponentsInChildren<Button>(false))
      if (b->object().activeInHierarchy()) out.push_back(&b->object());
    for (VehicleTouchButton* p : canvas.GetComponentsInChildren<VehicleTouchButton>(false))
      if (p->object().activeInHierarchy()) out.push_back(&p->object());
    return out;
  }
};

TEST_F(GameplayHudTapTest, ATapAtTheCentreOfEveryHudButtonReachesIt) {
  struct Case {
    const char* view;
    int jeep, tank, aa;
    bool gunView;
    const char* dragArea;  // what takes a drag at the middle of the screen, if any
    // Controls that must be among the visible ones (so the view is what it says).
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"driving",
       1,
       0,
       0,
       false,
       nullptr,
       {"PauseButton", "HornButton", "CameraButton", "ResetButton", "Gas", "Brake"}},
      {"tank driving", 0, 1, 0, false, nullptr, {"PauseButton", "AimButton"}},
      {"tank gun view",
       0,
       1,
       0,
       true,
       "DragPanel",
       {"PauseButton", "FireButton", "AimBackButton", "AutoShootButton", "ZoomButton"}},
      {"anti-aircraft", 0, 0, 1, false, "DragArea", {"PauseButton", "FireButton"}},
      {"anti-aircraft with driving", 1, 0, 1, false, "DragArea", {"PauseButton", "FireButton", "HornButton", "Gas"}},
  };
  for (float hudScale : {1.0f, 1.5f})
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.view << " at HUD " << hudScale * 100 << "%");
      HudScale::SetScale(hudScale);
      Prefs::OpenInMemory();
      Prefs::SetInt(keys::FirstStart, 1);
      Prefs::SetInt(keys::IsJeepLevel, c.jeep);
      Prefs::SetInt(keys::IsTankLevel, c.tank);
      Prefs::SetInt(keys::IsAALevel, c.aa);
      for (const char* k : {keys::selectedJeepLevel.name, keys::selectedTankLevel.name, keys::selectedAALevel.name})
        Prefs::SetInt(k, 1);
      ASSERT_TRUE(SceneManager::LoadSceneNow("Gameplay"));
      Step(3);
      // A driving level opens with its intro, the interface out of the way: skip it.
      if (SceneObject* skip = SceneManager::GetActiveScene().Find("IntroCanvas/SkipButton")) {
        Tap(*skip);
        Step(2);
      }
      SceneObject* canvas = SceneManager::GetActiveScene().Find("Canvas");
      ASSERT_TRUE(canvas);
      if (c.gunView) {
        SceneObject* aim = SceneManager::GetActiveScene().Find("Canvas/TankHUD/TankPanel/AimButton");
        ASSERT_TRUE(aim && aim->activeInHierarchy());
        Tap(*aim);
        Step(2);
        SceneObject* gun = SceneManager::GetActiveScene().Find("Canvas/TankHUD/TankShootPanel");
        ASSERT_TRUE(gun && gun->activeInHierarchy()) << "AIM opens the gun view";
      }
      std::set<std::string> seen;
      // 16:9, a 4:3 tablet and a 19.5:9 phone.
      for (Vec2 shape : {Vec2(1280, 720), Vec2(1024, 768), Vec2(1560, 720)}) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Screen::SetSize(int(shape.x), int(shape.y));
        for (SceneObject* control : VisibleControls(*canvas)) {
          seen.insert(control->name());
          SceneObject* top = EventSystem::RaycastTop(Centre(*control));
          const bool reached = top && (top == control || top->transform().IsChildOf(control->transform()));
          EXPECT_TRUE(reached) << control->name() << " is covered by " << (top ? top->name() : "nothing");
        }
        if (c.dragArea) {
          SceneObject* middle = EventSystem::RaycastTop(Vec2(float(Screen::width()), float(Screen::height())) * 0.5f);
          EXPECT_TRUE(middle && middle->name() == c.dragArea) << "the aim drag takes what no button takes";
        }
      }
      Screen::SetSize(1280, 720);
      for (const std::string& name : c.expected) EXPECT_TRUE(seen.count(name)) << name << " is not shown";
    }
}

// The real gun view: a finger on the fire button holds the trigger the tank gun
// reads. Standard mode fires one shell however long the finger stays; hold mode
// fires again once the gun has reloaded; a tap is one shell in both.
TEST_F(GameplayHudTapTest, TheTankFireButtonFiresByTheFireMode) {
  using Mode = AssistSettings::FireMode;
  for (Mode mode : {Mode::Standard, Mode::Hold}) {
    SCOPED_TRACE(mode == Mode::Hold ? "hold" : "standard");
    AssistSettings::SetFireMode(mode);
    Prefs::OpenInMemory();
    Prefs::SetInt(keys::FirstStart, 1);
    Prefs::SetInt(keys::IsTankLevel, 1);
    Prefs::SetInt(keys::selectedTankLevel.name, 1);
    ASSERT_TRUE(SceneManager::LoadSceneNow("Gameplay"));
    // Frames as the game runs them: the trigger's press lasts one frame.
    auto frames = [this](int n) {
      for (int i = 0; i < n; ++i) {
        Step();
        Input::EndFrame();
      }
    };
    frames(3);
    Scene& scene = SceneManager::GetActiveScene();
    SceneObject* aim = scene.Find("Canvas/TankHUD/TankPanel/AimButton");
    ASSERT_TRUE(aim);
    Tap(*aim);
    frames(2);
    SceneObject* fire = scene.Find("Canvas/TankHUD/TankShootPanel/FireButton");
    ASSERT_TRUE(fire && fire->activeInHierarchy());
    TankShoot* gun = GameManager::Instance && GameManager::Instance->player
                         ? GameManager::Instance->player->GetComponent<TankShoot>()
                         : nullptr;
    ASSERT_TRUE(gun);

    Tap(*fire);
    frames(1);
    EXPECT_TRUE(gun->IsShooting) << "a tap fires";
    const int reload = static_cast<int>(gun->shootInterval * 60) + 10;
    frames(reload);
    ASSERT_FALSE(gun->IsShooting);

    EventSystem::PointerDown(7, Centre(*fire));
    frames(1);
    EXPECT_TRUE(gun->IsShooting) << "the press fires";
    frames(reload);
    // Held past the reload: hold mode has fired again, standard has not.
    EXPECT_EQ(gun->IsShooting, mode == Mode::Hold);
    EventSystem::PointerUp(7, Centre(*fire));
    frames(reload);
    EXPECT_FALSE(gun->IsShooting) << "released, the gun stays loaded";
  }
  AssistSettings::SetFireMode(Mode::Standard);
}

}  // namespace
}  // namespace sc
