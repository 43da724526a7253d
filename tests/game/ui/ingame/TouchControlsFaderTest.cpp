// Keys or a pad in hand fade the on-screen controls out, the next touch brings them
// back; the level pauses when the app goes to the background or the pad is
// unplugged, but only where a finger could pause it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/ui/ingame/AutoPause.h"
#include "game/ui/ingame/TouchControlsFader.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class TouchControlsFaderTest : public test::SceneFixture {
 public:
  void SetUp() override {
    SceneFixture::SetUp();
    Input::Reset();
    Screen::SetSize(1920, 1080);
    EventSystem::Reset();
    canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
  }
  void TearDown() override {
    Input::Reset();
    EventSystem::Reset();
    SceneFixture::TearDown();
  }
  SceneObject* Ui(const std::string& name, Vec2 pos, Vec2 size) {
    SceneObject* o = Make(name, canvas);
    o->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, pos, size);
    o->AddComponent<Image>();
    return o;
  }
  static float Alpha(SceneObject* o) { return o->GetComponent<CanvasGroup>()->alpha; }
  SceneObject* canvas = nullptr;
};

TEST_F(TouchControlsFaderTest, KeysFadeTheControlsOutAndATouchBringsThemBack) {
  SceneObject* pedals = Ui("Pedals", {600, -300}, {300, 300});
  SceneObject* fire = Ui("Fire", {-600, -300}, {300, 300});
  auto* fader = Make("Fader")->AddComponent<TouchControlsFader>();
  fader->Add(pedals);
  fader->Add(fire);
  Step();
  EXPECT_FLOAT_EQ(Alpha(pedals), 1) << "a phone starts with the controls shown";

  Input::SetKey("W", true);
  Step(3);
  EXPECT_GT(Alpha(pedals), 0) << "a fade, not a jump";
  EXPECT_LT(Alpha(pedals), 1);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(Alpha(pedals), 0);
  EXPECT_FLOAT_EQ(Alpha(fire), 0);

  // Faded controls still take the finger that brings them back.
  pedals->SetActive(false);  // a HUD switch meanwhile: the fade is kept for it
  EventSystem::PointerDown(100, {360, 240});
  EXPECT_EQ(EventSystem::RaycastTop({360, 240}), fire);
  EventSystem::PointerUp(100, {360, 240});
  StepSeconds(1);
  EXPECT_FLOAT_EQ(Alpha(fire), 1);
  pedals->SetActive(true);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(Alpha(pedals), 1);
}

TEST_F(TouchControlsFaderTest, ALevelStartedWithAPadOpensWithoutTheControls) {
  InputMapper mapper;
  InputEvent press;
  press.type = InputEventType::PadButtonDown;
  press.button = PadButton::A;
  mapper.Apply(press, 1920, 1080);
  SceneObject* pedals = Ui("Pedals", {600, -300}, {300, 300});
  Make("Fader")->AddComponent<TouchControlsFader>()->Add(pedals);
  Step();
  EXPECT_FLOAT_EQ(Alpha(pedals), 0);
}

TEST_F(TouchControlsFaderTest, BackgroundAndALostPadPauseOnlyWhereAFingerCould) {
  int pauses = 0;
  SceneObject* pauseObj = Ui("Pause", {860, 440}, {150, 150});
  auto* pause = pauseObj->AddComponent<Button>();
  pause->onClick.Add([&] { ++pauses; });
  auto* autoPause = Make("AutoPause")->AddComponent<AutoPause>();
  autoPause->pauseButton = pause;
  Step();

  Engine::SendApplicationPause(true);
  EXPECT_EQ(pauses, 1) << "going to the background pauses";
  Engine::SendApplicationPause(false);
  EXPECT_EQ(pauses, 1) << "coming back leaves the pause panel for the player";

  InputMapper mapper;
  InputEvent removed;
  removed.type = InputEventType::PadRemoved;
  mapper.Apply(removed, 1920, 1080);
  Step();
  EXPECT_EQ(pauses, 2) << "an unplugged pad pauses";
  Input::EndFrame();
  Step(3);
  EXPECT_EQ(pauses, 2) << "once";

  // Under a panel (paused already, level clear) the button is covered: no tap.
  Ui("ClearPanel", {0, 0}, {1920, 1080});
  Engine::SendApplicationPause(true);
  mapper.Apply(removed, 1920, 1080);
  Step();
  EXPECT_EQ(pauses, 2);
}

}  // namespace
}  // namespace sc
