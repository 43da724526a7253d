// The pilot's driving-mission rules on a small test range: it skips the intro with
// the skip control, waits at the line until "GO", and in free roam drives to each
// coin along the guide line, then leaves through the pause menu's main menu
// button after the third. All through input: a stand-in car reads the axes, the
// controls count their taps.
#include <gtest/gtest.h>

#include <functional>

#include "app/Autopilot.h"
#include "app/PilotFixture.h"
#include "content/scenes/UiBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/core/GameManager.h"
#include "game/missions/driving/FreeRoamManager.h"

namespace sc::app {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Pedals and a wheel, nothing else (a kinematic bicycle model).
class PedalCar : public Behaviour {
 public:
  float speed = 0;
  void Update() override {
    float dt = Time::deltaTime();
    float v = Input::GetAxis("Vertical");
    if (v > 0)
      speed += v * 6.0f * dt;
    else if (v < 0)
      speed = std::max(0.0f, speed + v * 12.0f * dt);
    else
      speed *= 1 - 0.8f * dt;
    float yawRate = speed / 2.6f * std::tan(Input::GetAxis("Horizontal") * 35 * math::Deg2Rad) * math::Rad2Deg;
    transform().Rotate(Vec3(0, yawRate * dt, 0), Space::World);
    transform().SetPosition(transform().position() + transform().forward() * speed * dt);
  }
};

class AutopilotDrivingTest : public PilotFixture {
 protected:
  PedalCar* MakeCar(Vec3 at) {
    SceneObject* car = Make("Jeep");
    car->SetTag("Player");
    car->transform().SetPosition(at);
    return car->AddComponent<PedalCar>();
  }
  Button* MakeControl(SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, int& taps) {
    Button* b = ui::MakeButton(scene(), parent, name, name, anchor, pos, {300, 110});
    b->onClick.Add([&taps] { ++taps; });
    return b;
  }
  void Fly(Autopilot& pilot, float seconds, const std::function<void()>& eachFrame = {}) {
    int frames = static_cast<int>(seconds / kDt + 0.5f);
    for (int f = 0; f < frames; ++f) {
      pilot.Tick();
      if (eachFrame) eachFrame();
      Step(1, kDt);
      Input::EndFrame();
    }
  }
};

TEST_F(AutopilotDrivingTest, SkipsTheIntroThenWaitsAtTheLineUntilGo) {
  SceneObject* level = Make("JeepLevel4");
  SceneObject* route = Make("Route", level);
  Make("Waypoint1", route)->transform().SetPosition({0, 0, 200});
  PedalCar* car = MakeCar({0, 0, 0});
  SceneObject* intro = ui::MakeCanvas(scene(), "IntroCanvas", 4);
  int skips = 0;
  Button* skip = MakeControl(intro, "SkipButton", ui::anchor::BottomRight, {-200, 60}, skips);
  SceneObject* hud = ui::Fill(scene(), canvas, "DrivingHUD");
  Image* countdown = ui::Panel(scene(), hud, "CountdownBG", ui::anchor::Center, {0, 120}, {330, 330});
  Text* starting =
      ui::Label(scene(), &countdown->object(), "StartingText", "3", ui::anchor::Center, {0, 0}, {330, 300});
  countdown->object().SetActive(false);
  // The race's countdown starts as its intro ends.
  skip->onClick.Add([intro, countdown] {
    intro->SetActive(false);
    countdown->object().SetActive(true);
  });

  Autopilot pilot;
  Fly(pilot, 0.5f);
  EXPECT_EQ(pilot.situation(), "intro");
  EXPECT_EQ(skips, 0) << "a moment to look first";
  Fly(pilot, 1.0f);
  EXPECT_EQ(skips, 1);
  Fly(pilot, 3.0f, [&] { starting->SetText("1"); });
  EXPECT_EQ(pilot.situation(), "countdown");
  EXPECT_LT(car->speed, 0.1f);
  EXPECT_LT(car->transform().position().z, 0.5f) << "nobody jumps the start";
  // "GO" stays up a moment: the pilot is away at once.
  starting->SetText("GO");
  Fly(pilot, 1.0f);
  EXPECT_EQ(pilot.situation(), "driving");
  EXPECT_GT(car->speed, 2.0f);
}

TEST_F(AutopilotDrivingTest, CollectsThreeFreeRoamCoinsAlongTheGuideThenLeavesThroughThePauseMenu) {
  SceneObject* level = Make("JeepLevel10");
  auto* gm = Make("GameManager")->AddComponent<GameManager>();
  gm->currentLevel = level;
  SceneObject* roamObj = Make("FreeRoam", level);
  auto* roam = roamObj->AddComponent<FreeRoamManager>();
  roam->SetEnabled(false);  // the test places the coins
  auto* line = Make("GuideLine", level)->AddComponent<LineRenderer>();
  roam->PathtoCoin = line;
  gm->freeRoamManager = roam;
  PedalCar* car = MakeCar({0, 0, 0});
  SceneObject* hud = ui::Fill(scene(), canvas, "HUD");
  int pauses = 0, resumes = 0, menus = 0;
  Button* pause = MakeControl(hud, "PauseButton", ui::anchor::TopRight, {-200, -100}, pauses);
  SceneObject* panel = ui::Fill(scene(), canvas, "PausePanel");
  MakeControl(panel, "ResumeButton", ui::anchor::Center, {-300, 0}, resumes);
  Button* menu = MakeControl(panel, "MainMenuButton", ui::anchor::Center, {300, 0}, menus);
  menu->onClick.Add([panel, level] {
    panel->SetActive(false);
    level->SetActive(false);  // off to the main menu
  });
  panel->SetActive(false);
  pause->onClick.Add([panel] { panel->SetActive(true); });

  // Each coin a turn off the straight: the guide line bends round to it.
  const Vec3 coins[] = {{0, 0, 60}, {40, 0, 100}, {0, 0, 150}};
  int placed = 0;
  auto place = [&](int i) {
    roam->coin = Make("FreeRoamCoin");
    roam->coin->transform().SetPosition(coins[i]);
    roam->isCoinSpawned = true;
    Vec3 from = car->transform().position();
    line->SetPositions({from + Vec3(0, 1.5f, 0), Vec3(from.x, 1.5f, coins[i].z), coins[i] + Vec3(0, 1.5f, 0)});
  };
  place(placed++);
  int collected = 0;
  Autopilot pilot;
  Fly(pilot, 60, [&] {
    if (!roam->coin) return;
    if (glm::length(car->transform().position() - roam->coin->transform().position()) < 2.5f) {
      // Driving into the coin collects it, as the coin's pick-up does.
      Destroy(roam->coin.get());
      roam->isCoinSpawned = false;
      ++collected;
      if (placed < 3) place(placed++);
    }
  });
  EXPECT_EQ(collected, 3);
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(resumes, 0) << "done: the pause menu is the way out";
  EXPECT_EQ(menus, 1);
}

}  // namespace
}  // namespace sc::app
