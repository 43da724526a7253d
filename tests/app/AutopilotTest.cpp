// The pilot on a small test range: it drives a stand-in car along a level's route
// to the finish, backs out of a ditch, aims a stand-in gun it does not know at the
// nearest enemy and fires only on target, and taps the way on from result panels
// and ad cards after a moment. All through input: the stand-ins read the axes and
// the buttons, the pilot never touches them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/Autopilot.h"
#include "app/PilotFixture.h"
#include "content/scenes/UiBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/missions/combat/TankShoot.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleRig.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc::app {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// A car that knows nothing but its pedals and wheel: "Vertical" accelerates,
// brakes and reverses, "Horizontal" steers (kinematic bicycle model).
class StandInCar : public Behaviour {
 public:
  float speed = 0;
  // A ditch: holds the car until it has backed up this far (0: no ditch).
  float ditchHoldsUntilReversed = 0;
  float reversed = 0;
  float lastThrottle = 0;
  bool sawReverse = false;

  void Update() override {
    float dt = Time::deltaTime();
    float v = Input::GetAxis("Vertical");
    float h = Input::GetAxis("Horizontal");
    lastThrottle = v;
    if (v > 0)
      speed += v * (speed < 0 ? 12.0f : 6.0f) * dt;
    else if (v < 0 && speed > 0.05f)
      speed = std::max(0.0f, speed + v * 12.0f * dt);
    else if (v < 0)
      speed = std::max(-5.0f, speed + v * 4.0f * dt);
    else
      speed *= 1 - 0.8f * dt;
    if (ditchHoldsUntilReversed > 0 && speed > 0) speed = 0;  // stuck going forward
    if (speed < 0) {
      sawReverse = true;
      reversed += -speed * dt;
      if (reversed >= ditchHoldsUntilReversed) ditchHoldsUntilReversed = 0;
    }
    float yawRate = speed / 2.6f * std::tan(h * 35 * math::Deg2Rad) * math::Rad2Deg;
    transform().Rotate(Vec3(0, yawRate * dt, 0), Space::World);
    transform().SetPosition(transform().position() + transform().forward() * speed * dt);
  }
};

// A gun with an unknown aim: "Mouse X" turns the view `yawGain` degrees per unit,
// "Mouse Y" tilts it `pitchGain` degrees per unit (either may be inverted).
class StandInTurret : public Behaviour {
 public:
  float yawGain = 3, pitchGain = 3;
  float yaw = 0, pitch = 0;
  void Update() override {
    yaw += Input::GetAxis("Mouse X") * yawGain;
    pitch = math::Clamp(pitch + Input::GetAxis("Mouse Y") * pitchGain, -80, 80);
    // Positive pitch tilts forward down; the view looks up for a positive `pitch`.
    transform().SetRotation(math::Euler(-pitch, yaw, 0));
  }
};

class AutopilotTest : public PilotFixture {
 protected:
  // A level with a route through `waypoints`, and the player's car at `start`
  // heading north.
  StandInCar* MakeLevel(Vec3 start, const std::vector<Vec3>& waypoints) {
    SceneObject* level = Make("JeepLevel1");
    SceneObject* route = Make("Route", level);
    for (size_t i = 0; i < waypoints.size(); ++i)
      Make("Waypoint" + std::to_string(i), route)->transform().SetPosition(waypoints[i]);
    SceneObject* car = Make("Jeep");
    car->SetTag("Player");
    car->transform().SetPosition(start);
    return car->AddComponent<StandInCar>();
  }

  // Steps the pilot and the engine the way the app does, `seconds` of 60 Hz frames.
  void Fly(Autopilot& pilot, float seconds, const std::function<void(int)>& eachFrame = {}) {
    int frames = static_cast<int>(seconds / kDt + 0.5f);
    for (int f = 0; f < frames; ++f) {
      EXPECT_EQ(pilot.Tick(), -1);
      if (eachFrame) eachFrame(f);
      Step(1, kDt);
      Input::EndFrame();  // as the app does: aim drags last one frame
    }
  }

  static float DistanceToPolyline(Vec3 p, const std::vector<Vec3>& pts) {
    float best = 1e9f;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      Vec2 a{pts[i].x, pts[i].z}, b{pts[i + 1].x, pts[i + 1].z}, q{p.x, p.z};
      float t = math::Clamp01(glm::dot(q - a, b - a) / glm::dot(b - a, b - a));
      best = std::min(best, glm::length(q - (a + (b - a) * t)));
    }
    return best;
  }
};

TEST_F(AutopilotTest, DrivesTheRouteToTheFinishAndStopsThere) {
  const std::vector<Vec3> route = {{0, 0, 40}, {30, 0, 70}, {30, 0, 110}, {0, 0, 140}, {0, 0, 170}};
  StandInCar* car = MakeLevel({0, 0, -5}, route);
  std::vector<Vec3> path = route;
  path.insert(path.begin(), Vec3{0, 0, -5});
  Autopilot pilot;
  float worstOffRoute = 0, topSpeed = 0;
  Fly(pilot, 60, [&](int) {
    worstOffRoute = std::max(worstOffRoute, DistanceToPolyline(car->transform().position(), path));
    topSpeed = std::max(topSpeed, car->speed);
  });
  EXPECT_EQ(pilot.situation(), "driving");
  EXPECT_LT(glm::length(car->transform().position() - route.back()), 6.0f) << "ended at the finish";
  EXPECT_LT(std::fabs(car->speed), 0.5f) << "and stopped there";
  EXPECT_LT(worstOffRoute, 6.0f) << "followed the route, not a beeline";
  EXPECT_GT(topSpeed, 8.0f) << "drove, did not crawl";
  EXPECT_FALSE(car->sawReverse);
}

// The same with the vehicle kit's jeep on physics: wheels, grip, inertia.
TEST_F(AutopilotTest, DrivesTheKitsJeepAlongTheRoute) {
  VehicleSceneManager::SetMobileControlMode(VehicleSceneManager::TouchButtons);
  SceneObject* ground = Make("Ground");
  ground->transform().SetPosition({0, -1, 0});
  ground->AddComponent<BoxCollider>()->size = {2000, 2, 2000};
  const std::vector<Vec3> route = {{0, 0, 60}, {40, 0, 100}, {40, 0, 160}, {0, 0, 200}};
  SceneObject* level = Make("JeepLevel1");
  SceneObject* waypoints = Make("Route", level);
  for (size_t i = 0; i < route.size(); ++i)
    Make("Waypoint" + std::to_string(i), waypoints)->transform().SetPosition(route[i]);
  SceneObject* jeep = BuildVehicleRig(scene(), "Jeep", VehicleRigSetup::Jeep());
  jeep->transform().SetPosition({0, 0.05f, 0});
  jeep->SetTag("Player");
  CarController* car = jeep->GetComponent<CarController>();
  std::vector<Vec3> path = route;
  path.insert(path.begin(), Vec3{0, 0, 0});

  Autopilot pilot;
  float worstOffRoute = 0;
  Fly(pilot, 70,
      [&](int) { worstOffRoute = std::max(worstOffRoute, DistanceToPolyline(jeep->transform().position(), path)); });
  EXPECT_LT(glm::length(jeep->transform().position() - route.back()), 6.0f) << "ended at the finish";
  EXPECT_LT(car->speed(), 3.0f) << "km/h: stopped there";
  EXPECT_LT(worstOffRoute, 8.0f);
  EXPECT_GT(jeep->transform().up().y, 0.9f) << "on its wheels";
  VehicleSceneManager::SetActivePlayerVehicle(nullptr);
}

TEST_F(AutopilotTest, SlowsForASharpCorner) {
  StandInCar* car = MakeLevel({0, 0, 0}, {{0, 0, 120}, {60, 0, 120}});
  Autopilot pilot;
  float speedAtCorner = -1, speedBefore = 0;
  Fly(pilot, 30, [&](int) {
    Vec3 p = car->transform().position();
    if (p.z < 80) speedBefore = std::max(speedBefore, car->speed);
    if (speedAtCorner < 0 && glm::length(p - Vec3(0, 0, 120)) < 8) speedAtCorner = car->speed;
  });
  EXPECT_GT(speedBefore, 12.0f);
  ASSERT_GE(speedAtCorner, 0) << "never reached the corner";
  EXPECT_LT(speedAtCorner, 0.65f * speedBefore);
  EXPECT_LT(glm::length(car->transform().position() - Vec3(60, 0, 120)), 6.0f);
}

TEST_F(AutopilotTest, BacksOutOfADitchAndGoesOn) {
  StandInCar* car = MakeLevel({0, 0, 0}, {{0, 0, 60}});
  car->ditchHoldsUntilReversed = 1.0f;
  Autopilot pilot;
  bool sawBackingUp = false;
  Fly(pilot, 30, [&](int) { sawBackingUp |= pilot.situation() == "backing up"; });
  EXPECT_TRUE(sawBackingUp);
  EXPECT_TRUE(car->sawReverse);
  EXPECT_LT(glm::length(car->transform().position() - Vec3(0, 0, 60)), 6.0f);
}

// At the finish the game stops the car and hides the driving controls: the pilot
// lets go instead of taking the standing car for stuck and backing it up.
TEST_F(AutopilotTest, LetsGoWhenTheGameTakesTheWheel) {
  StandInCar* car = MakeLevel({0, 0, 0}, {{0, 0, 400}});
  SceneObject* hud = ui::Fill(scene(), canvas, "DrivingHUD");
  SceneObject* controls = ui::Fill(scene(), hud, "VehicleControls");
  Autopilot pilot;
  Fly(pilot, 2);
  EXPECT_EQ(pilot.situation(), "driving");
  EXPECT_GT(car->speed, 3);
  controls->SetActive(false);
  car->ditchHoldsUntilReversed = 1e9f;  // and the game holds it where it is
  Fly(pilot, 6);
  EXPECT_EQ(pilot.situation(), "hands off");
  EXPECT_EQ(car->lastThrottle, 0);
  EXPECT_FALSE(car->sawReverse);
}

TEST_F(AutopilotTest, TapsResetWhenBackingUpDoesNotHelp) {
  StandInCar* car = MakeLevel({0, 0, 0}, {{0, 0, 60}});
  car->ditchHoldsUntilReversed = 1e9f;  // backing up never frees it
  SceneObject* hud = ui::Fill(scene(), canvas, "DrivingHUD");
  Button* reset = ui::MakeButton(scene(), hud, "ResetButton", "RESET", ui::anchor::TopLeft, {280, -105}, {150, 150});
  int resets = 0;
  reset->onClick.Add([&] { ++resets; });
  Autopilot pilot;
  Fly(pilot, 20);
  EXPECT_GE(resets, 1);
}

TEST_F(AutopilotTest, AimsAnUnknownGunAtTheAircraftNearestItsSightAndFiresInBursts) {
  struct Case {
    float yawGain, pitchGain;
  };
  const Case cases[] = {{3, 3}, {-2, 5}, {0.7f, -1.5f}};
  for (const auto& tc : cases) {
    SCOPED_TRACE(testing::Message() << tc.yawGain << ", " << tc.pitchGain);
    Engine::Reset();
    SetUp();
    SceneObject* hud = ui::Fill(scene(), canvas, "AAHUD");
    SceneObject* controls = ui::Fill(scene(), hud, "AAControls");
    Button* fire =
        ui::MakeButton(scene(), controls, "FireButton", "FIRE", ui::anchor::BottomRight, {-230, 260}, {270, 270});
    SceneObject* panel = ui::Fill(scene(), hud, "AAPanel");
    Image* heatBar = ui::FillBar(scene(), panel, "HeatBar", ui::anchor::Bottom, {0, 150}, {620, 34});
    heatBar->SetFillAmount(1);
    SceneObject* heat =
        &ui::Panel(scene(), canvas, "OverHeatWarning", ui::anchor::Center, {0, 300}, {900, 120})->object();
    heat->GetComponent<Image>()->raycastTarget = false;
    heat->SetActive(false);
    SceneObject* gun = Make("Gun");
    gun->SetTag("MainCamera");
    gun->AddComponent<Camera>();
    auto* turret = gun->AddComponent<StandInTurret>();
    turret->yawGain = tc.yawGain;
    turret->pitchGain = tc.pitchGain;
    // The nearer plane by distance is farther off the sight: the gun turns to the
    // one it reaches first.
    SceneObject* nearSight = Make("Plane1");
    nearSight->SetTag("Enemy");
    nearSight->transform().SetPosition({-40, 30, 160});
    SceneObject* nearby = Make("Plane2");
    nearby->SetTag("Enemy");
    nearby->transform().SetPosition({90, 50, 60});

    Autopilot pilot;
    auto error = [&] {
      Vec3 local =
          glm::inverse(gun->transform().rotation()) * (nearSight->transform().position() - gun->transform().position());
      return math::Angle(Vec3(0, 0, 1), local);
    };
    int firingOffTarget = 0, firingFrames = 0;
    Fly(pilot, 4, [&](int) {
      nearSight->transform().SetPosition(nearSight->transform().position() + Vec3(3, 0, 0) * kDt);  // it flies on
      if (fire->pressed()) {
        ++firingFrames;
        if (error() > 3.5f) ++firingOffTarget;
      }
    });
    EXPECT_EQ(pilot.situation(), "anti-aircraft gun");
    EXPECT_LT(error(), 1.5f) << "on the plane nearest the sight";
    EXPECT_GT(firingFrames, 60) << "holds the fire control while on target";
    EXPECT_EQ(firingOffTarget, 0);
    EXPECT_TRUE(fire->pressed());

    // The heat bar runs low: the burst ends before the lock, and the next waits
    // until the bar has come back well above it.
    heatBar->SetFillAmount(0.1f);
    Fly(pilot, 0.1f);
    EXPECT_FALSE(fire->pressed());
    heatBar->SetFillAmount(0.3f);
    Fly(pilot, 0.2f);
    EXPECT_FALSE(fire->pressed()) << "still cooling";
    heatBar->SetFillAmount(0.6f);
    Fly(pilot, 0.2f);
    EXPECT_TRUE(fire->pressed());

    heat->SetActive(true);  // overheated all the same: let go until it cools
    Fly(pilot, 0.1f);
    EXPECT_FALSE(fire->pressed());
    heat->SetActive(false);
    Fly(pilot, 0.2f);
    EXPECT_TRUE(fire->pressed());
  }
}

// The tank's line of fire is its muzzle, not the view: the camera here stays put
// while the turret turns, and the enemy's body stands above its pivot.
TEST_F(AutopilotTest, TankGunFiresOneRoundPerTapOnlyOnTarget) {
  SceneObject* hud = ui::Fill(scene(), canvas, "TankHUD");
  SceneObject* view = ui::Fill(scene(), hud, "TankShootPanel");
  Button* fire = ui::MakeButton(scene(), view, "FireButton", "FIRE", ui::anchor::BottomRight, {-220, 250}, {250, 250});
  SceneObject* still = Make("SkyCam");
  still->SetTag("MainCamera");
  still->AddComponent<Camera>();
  still->transform().SetPosition({0, 30, -40});
  SceneObject* tank = Make("PlayerTank");
  tank->SetTag("Player");
  tank->transform().SetPosition({5, 0, 0});
  SceneObject* turret = Make("Turret", tank);
  turret->transform().SetLocalPosition({0, 2, 0});
  turret->AddComponent<StandInTurret>()->pitchGain = -2;
  SceneObject* muzzle = Make("Muzzle", turret);
  muzzle->transform().SetLocalPosition({0, 0.2f, 3});
  SceneObject* enemy = Make("EnemyTank");
  enemy->SetTag("Enemy");
  enemy->transform().SetPosition({40, 0, 60});
  auto* body = enemy->AddComponent<BoxCollider>();
  body->center = {0, 1.3f, 0};
  body->size = {3.4f, 2.6f, 6.5f};
  std::vector<float> shotErrors, shotTimes;
  fire->onClick.Add([&] {
    const Transform& m = muzzle->transform();
    Vec3 local = glm::inverse(m.rotation()) * (enemy->transform().position() + Vec3(0, 1.3f, 0) - m.position());
    shotErrors.push_back(math::Angle(Vec3(0, 0, 1), local));
    shotTimes.push_back(Time::realtimeSinceStartup());
  });
  Autopilot pilot;
  Fly(pilot, 5);
  ASSERT_GE(shotErrors.size(), 3u);
  // Aiming at the pivot, on the ground, would be a degree low.
  for (float e : shotErrors) EXPECT_LT(e, 0.9f);
  for (size_t i = 1; i < shotTimes.size(); ++i) EXPECT_GE(shotTimes[i] - shotTimes[i - 1], 0.79f);

  // The enemy is gone: the gun holds its fire.
  Destroy(enemy);
  size_t shots = shotErrors.size();
  Fly(pilot, 2);
  EXPECT_EQ(shotErrors.size(), shots);
}

// A tank gun's hit ray starts on its sight, above the muzzle the shell leaves
// from: the pilot lines up the sight. Lined up by the muzzle, the ray would pass
// over a target this small.
TEST_F(AutopilotTest, TankGunIsAimedAlongItsSightNotItsMuzzle) {
  SceneObject* hud = ui::Fill(scene(), canvas, "TankHUD");
  SceneObject* view = ui::Fill(scene(), hud, "TankShootPanel");
  Button* fire = ui::MakeButton(scene(), view, "FireButton", "FIRE", ui::anchor::BottomRight, {-220, 250}, {250, 250});
  SceneObject* tank = Make("Player Tank Final");
  tank->SetTag("Player");
  SceneObject* turret = Make("Turret", tank);
  turret->transform().SetLocalPosition({0, 2, 0});
  turret->AddComponent<StandInTurret>();
  SceneObject* sight = Make("GunCam", turret);
  sight->transform().SetLocalPosition({0, 0.6f, 0.4f});
  Make("Muzzle", turret)->transform().SetLocalPosition({0, 0, 4});
  tank->AddComponent<TankShoot>()->shootPoint = sight;
  SceneObject* enemy = Make("Crate");
  enemy->SetTag("Enemy");
  enemy->transform().SetPosition({-30, 2.6f, 55});
  enemy->AddComponent<BoxCollider>()->size = {1, 1, 1};
  int shots = 0, hits = 0;
  fire->onClick.Add([&] {
    ++shots;
    RaycastHit hit;
    const Transform& t = sight->transform();
    if (Physics::Raycast(t.position(), t.forward(), hit, 200) && hit.object == enemy) ++hits;
  });
  Autopilot pilot;
  Fly(pilot, 5);
  ASSERT_GE(shots, 2);
  EXPECT_EQ(hits, shots);
}

TEST_F(AutopilotTest, TapsTheWayOnFromEachPanelAfterReadingIt) {
  struct Case {
    const char* root;  // canvas the panel sits on
    const char* panel;
    const char* button;  // the one the pilot must tap
    const char* other;   // a control it must leave alone ("" for none)
  };
  const Case cases[] = {
      {"Canvas", "ClearPanel", "NextButton", "MainMenuButton"},
      {"Canvas", "FailPanel", "RestartButton", "MainMenuButton"},
      {"Canvas", "PausePanel", "ResumeButton", "MainMenuButton"},
      {"SpecialUnlockCanvas", "Panel", "ContinueButton", ""},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.panel);
    SceneObject* root = std::string(tc.root) == "Canvas" ? canvas : ui::MakeCanvas(scene(), tc.root, 10);
    SceneObject* panel = &ui::FullPanel(scene(), root, tc.panel)->object();
    StandInCar* car = MakeLevel({0, 0, 0}, {{0, 0, 500}});
    int taps = 0, wrong = 0;
    ui::MakeButton(scene(), panel, tc.button, "GO", ui::anchor::Center, {300, -335}, {270, 120})->onClick.Add([&] {
      ++taps;
    });
    if (*tc.other)
      ui::MakeButton(scene(), panel, tc.other, "MENU", ui::anchor::Center, {-300, -335}, {270, 120})->onClick.Add([&] {
        ++wrong;
      });
    // On the road when the panel comes up: the pilot takes its foot off.
    Autopilot pilot;
    panel->SetActive(false);
    Fly(pilot, 0.5f);
    ASSERT_GT(Input::GetAxis("Vertical"), 0);
    panel->SetActive(true);
    Fly(pilot, 1.5f);
    EXPECT_EQ(taps, 0) << "a player reads the panel first";
    EXPECT_EQ(pilot.situation(), "panel");
    Fly(pilot, 1.0f);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    Destroy(std::string(tc.root) == "Canvas" ? panel : root);
    Destroy(&car->object());
    Destroy(Engine::Find("JeepLevel1"));
    Step();
  }
}

TEST_F(AutopilotTest, TheLastLevelsClearPanelGoesBackToTheMenu) {
  SceneObject* panel = &ui::FullPanel(scene(), canvas, "ClearPanel")->object();
  int menu = 0;
  ui::MakeButton(scene(), panel, "MainMenuButton", "MENU", ui::anchor::Center, {-300, -335}, {270, 120})
      ->onClick.Add([&] { ++menu; });
  Button* next = ui::MakeButton(scene(), panel, "NextButton", "NEXT", ui::anchor::Center, {300, -335}, {270, 120});
  next->object().SetActive(false);
  Autopilot pilot;
  Fly(pilot, 3);
  EXPECT_EQ(menu, 1);
}

TEST_F(AutopilotTest, KeepsItsHandsOffWhileTheCampaignHasTheControls) {
  SceneObject* panel = &ui::FullPanel(scene(), canvas, "ClearPanel")->object();
  int next = 0;
  ui::MakeButton(scene(), panel, "NextButton", "NEXT", ui::anchor::Center, {300, -335}, {270, 120})->onClick.Add([&] {
    ++next;
  });
  bool campaignHasIt = true;
  Autopilot pilot;
  pilot.standAside = [&] { return campaignHasIt; };
  Fly(pilot, 4);
  EXPECT_EQ(next, 0) << "the campaign answers this panel";
  EXPECT_EQ(pilot.situation(), "stood aside");
  campaignHasIt = false;
  Fly(pilot, 3);
  EXPECT_EQ(next, 1) << "handed back, the pilot reads the panel afresh and taps on";
}

TEST_F(AutopilotTest, ClosesAnAdCardOnceItsCloseControlShows) {
  SceneObject* ads = ui::MakeCanvas(scene(), "AdsController", 100);
  SceneObject* card = &ui::FullPanel(scene(), ads, "AdCard")->object();
  Button* close = ui::MakeButton(scene(), card, "CloseButton", "X", ui::anchor::TopRight, {-80, -80}, {110, 110});
  close->object().SetActive(false);
  int closes = 0;
  close->onClick.Add([&, card] {
    ++closes;
    card->SetActive(false);
  });
  MakeLevel({0, 0, 0}, {{0, 0, 100}});
  Autopilot pilot;
  Fly(pilot, 3, [&](int f) {
    if (f == 120) close->object().SetActive(true);  // the card's countdown ends
  });
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(pilot.situation(), "driving") << "back to the level once the card is gone";
}

TEST_F(AutopilotTest, LeavesScenesOtherThanGameplayAlone) {
  SceneManager::Register("MainMenu", 1, [](Scene& s) -> SceneBuild {
    SceneObject* c = ui::MakeCanvas(s, "Canvas");
    SceneObject* panel = &ui::FullPanel(s, c, "ClearPanel")->object();
    ui::MakeButton(s, panel, "NextButton", "NEXT", ui::anchor::Center, {0, 0}, {270, 120});
    co_return;
  });
  ASSERT_TRUE(SceneManager::LoadSceneNow("MainMenu"));
  int taps = 0;
  Engine::Find("Canvas/ClearPanel/NextButton")->GetComponent<Button>()->onClick.Add([&] { ++taps; });
  Autopilot pilot;
  Fly(pilot, 4);
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(pilot.situation(), "outside gameplay");
}

}  // namespace
}  // namespace sc::app
