// The driving level builder wires each kind of level the way its components need:
// a delivery's checkpoint route, gates, fly-bys, slow-motion zones and finish shot;
// a race's opponents, finish line, boards and the winner's celebration; free roam's
// coin and guide line; and the intro with its frame, skip control and objective.
#include <gtest/gtest.h>

#include "content/levels/LevelLoader.h"
#include "content/levels/Levels.h"
#include "content/scenes/DrivingHud.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/LineRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/missions/driving/AIRaceEnd.h"
#include "game/missions/driving/ActivateWhileInZone.h"
#include "game/missions/driving/CheckPointManager.h"
#include "game/missions/driving/CheckPointSystem.h"
#include "game/missions/driving/FlyByActivator.h"
#include "game/missions/driving/FreeRoamManager.h"
#include "game/missions/driving/FreeRoamScoreLarge.h"
#include "game/missions/driving/GateOpener.h"
#include "game/missions/driving/JeepEnd.h"
#include "game/missions/driving/PositioningCheckPoint.h"
#include "game/missions/driving/TimelineSelector.h"
#include "game/missions/driving/VehiclePositionDisplay.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/tween/TweenAnimation.h"
#include "kits/vehicle/AICarController.h"
#include "support/SceneFixture.h"

namespace sc::content {
namespace {

// The second checkpoint leaves out its bonus, so the wiring test sees both a value from the file
// and the default. The two route points and the finish become the three children of Route that the
// test counts.
const char* kDelivery = R"({
  "mode": "driving", "number": 2, "kind": "delivery", "vehicle": "truck", "title": "2 - Test Haul",
  "objective": "Haul it", "objectiveSeconds": 3,
  "start": {"position": [-2.5, 0, 285], "yaw": 180},
  "route": [[-2.5, 0, 230], [-2.5, 0, 150]],
  "checkpoints": [{"position": [0, 0, 230], "yaw": 180, "bonus": 8}, {"position": [0, 0, 150], "yaw": 180}],
  "gates": [{"position": [0, 0, 120], "yaw": 180}],
  "flybys": [{"trigger": [0, 0, 200], "from": [-200, 60, 200], "to": [200, 60, 200], "count": 3}],
  "slowMotionZones": [{"position": [0, 0, 180], "yaw": 180}],
  "finishDelay": 4,
  "intro": [{"time": 0, "position": [0, 40, 0], "lookAt": [0, 0, 100]},
            {"time": 3, "position": [0, 20, 0], "lookAt": [0, 0, 100]}],
  "finish": {"position": [-2.5, 0, 100], "yaw": 180}
})";

// The finish lies behind the start while the waypoints run ahead of it, so the cars drive a loop.
// Each opponent is given the two waypoints, the line and one point past it: 2 + 1 + 1 = 4.
const char* kRace = R"({
  "mode": "driving", "number": 4, "kind": "race",
  "start": {"position": [2.5, 0, -72]},
  "raceWaypoints": [[0, 0, 60], [0, 0, 200]],
  "opponents": [{"name": "Viper", "position": [-2.5, 0, -72]}, {"name": "Cobra", "position": [2.5, 0, -81]},
                {"name": "Falcon", "position": [-2.5, 0, -81]}],
  "finish": {"position": [0, 0, -92]}
})";

// Each test calls Build once and then reads the pointers it left in the members. gtest makes a new
// fixture object per test, so nothing in these members carries over.
class DrivingLevelsTest : public test::SceneFixture {
 protected:
  // Parses the JSON, stores the level choice in Prefs, makes the managers and HUD objects the
  // builder links to, and builds the level last because it takes all of them as arguments. A parse
  // problem is recorded with EXPECT, so building goes on with whatever was read; the parse message
  // is then the one to read first.
  SceneObject* Build(const char* file, const char* text, int number) {
    DrivingLevelData d;
    LevelProblems p = ParseDrivingLevel(file, text, d);
    EXPECT_TRUE(p.empty()) << (p.empty() ? "" : p.front());
    Prefs::SetInt(keys::IsJeepLevel, 1);
    Prefs::SetInt(keys::selectedJeepLevel, number);
    SceneObject* gmObj = Make("GameManager");
    gm = gmObj->AddComponent<GameManager>();
    gm->vehicleCamera = Make("Main Camera");
    gm->mainCanvas = Make("Canvas");
    drivingHud = Make("DrivingHUD", gm->mainCanvas);
    hud = BuildDrivingMissionHud(scene(), drivingHud);
    intro = Make("TimeLineDirector");
    // Kept inactive so that no intro plays until a test switches the director on.
    intro->SetActive(false);
    gm->timeLineDirector = intro;
    ui = Make("InGameUIManager")->AddComponent<InGameUIManager>();
    ui->jeepPanel = drivingHud;
    level = BuildDrivingLevel(scene(), nullptr, d, {gm, ui, &hud, intro});
    return level;
  }
  // Finds a component by the object's path below the level root. A missing object is reported here
  // with its path and gives null; a missing component is not reported here, so callers check the
  // result with ASSERT_NE before using it.
  template <class T>
  T* In(const std::string& path) {
    SceneObject* o = level->FindChild(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<T>() : nullptr;
  }

  GameManager* gm = nullptr;
  InGameUIManager* ui = nullptr;
  SceneObject* drivingHud = nullptr;
  // A member and not a local of Build, because the builder receives its address and the tests read
  // its widgets after Build has returned.
  DrivingMissionHud hud;
  SceneObject* intro = nullptr;
  SceneObject* level = nullptr;
};

TEST_F(DrivingLevelsTest, ADeliveryIsWiredToItsRouteAndFinish) {
  Build("driving_02.json", kDelivery, 2);
  EXPECT_EQ(level->name(), "JeepLevel2");
  // The level comes out of the builder switched off; whoever starts it must activate it, as the
  // intro test does.
  EXPECT_FALSE(level->activeSelf());
  SceneObject* truck = level->FindChild("PlayerTruck");
  ASSERT_NE(truck, nullptr);
  EXPECT_TRUE(truck->CompareTag("Player"));
  // Build leaves the manager's player unset, so this link can only come from the level builder.
  EXPECT_EQ(gm->player.get(), truck);

  auto* system = In<CheckPointSystem>("CheckPoints");
  ASSERT_NE(system, nullptr);
  ASSERT_EQ(system->CheckPoints.size(), 2u);
  // Only the first checkpoint starts active. With both active, the vehicle could trigger the
  // second before the first.
  EXPECT_TRUE(system->CheckPoints[0]->activeSelf());
  EXPECT_FALSE(system->CheckPoints[1]->activeSelf());
  // 8 is the first checkpoint's bonus in the JSON; 10 is the default for the second, which has
  // none.
  const float bonus[] = {8, 10};
  for (size_t i = 0; i < 2; ++i) {
    auto* cp = system->CheckPoints[i]->GetComponent<CheckPointManager>();
    ASSERT_NE(cp, nullptr);
    // The link back to the system is set on each checkpoint separately, so it is checked inside
    // the loop.
    EXPECT_EQ(cp->currentLevelSystem.get(), system);
    EXPECT_FLOAT_EQ(cp->timeValue, bonus[i]);
    EXPECT_NE(cp->floatingText, nullptr);
    EXPECT_TRUE(system->CheckPoints[i]->GetComponent<BoxCollider>()->isTrigger);
  }

  auto* gate = In<GateOpener>("GateZone1");
  ASSERT_NE(gate, nullptr);
  ASSERT_TRUE(gate->rollBar);
  auto* lift = gate->rollBar->GetComponent<TweenAnimation>();
  ASSERT_NE(lift, nullptr);
  EXPECT_FALSE(lift->autoPlay);  // the vehicle opens it

  auto* flyby = In<FlyByActivator>("FlyByZone1");
  ASSERT_NE(flyby, nullptr);
  ASSERT_TRUE(flyby->flybyOBJ);
  // The aircraft parent starts hidden, and the "count" of 3 in the JSON shows up as its three
  // children.
  EXPECT_FALSE(flyby->flybyOBJ->activeSelf());
  EXPECT_EQ(flyby->flybyOBJ->transform().childCount(), 3);

  auto* slow = In<ActivateWhileInZone>("SlowMotionZone1");
  ASSERT_NE(slow, nullptr);
  ASSERT_TRUE(slow->triggerArrow);
  EXPECT_FALSE(slow->triggerArrow->activeSelf());

  // The finish is the route's last waypoint, with its camera shot.
  Transform* route = level->transform().Find("Route");
  ASSERT_NE(route, nullptr);
  // Two route points plus the finish make three children, so the finish is at index 2. An extra
  // child under Route would shift that index.
  ASSERT_EQ(route->childCount(), 3);
  auto* end = route->GetChild(2)->object().GetComponent<JeepEnd>();
  ASSERT_NE(end, nullptr);
  EXPECT_FLOAT_EQ(end->delay, 4);
  ASSERT_TRUE(end->CompleteCam);
  // The finish camera and the soldier start hidden, while the stop effect below starts visible;
  // the three starting states are deliberately not the same.
  EXPECT_FALSE(end->CompleteCam->activeSelf());
  ASSERT_TRUE(end->salutingSoldier);
  EXPECT_FALSE(end->salutingSoldier->activeSelf());
  ASSERT_TRUE(end->stopEffect);
  EXPECT_TRUE(end->stopEffect->activeSelf());
  EXPECT_EQ(end->vehicleCamera.get(), gm->vehicleCamera.get());
  // Not a race: the boards stay hidden.
  EXPECT_FALSE(hud.race.liveBoard->activeSelf());
  EXPECT_FALSE(hud.race.finishOrderBoard->activeSelf());
}

TEST_F(DrivingLevelsTest, TheIntroPlaysInItsFrameUntilSkippedThenTheObjectiveComes) {
  Build("driving_02.json", kDelivery, 2);
  auto* selector = intro->GetComponent<TimelineSelector>();
  ASSERT_NE(selector, nullptr);
  // The selector has one slot per level number, counted from zero: level 2 fills slot 1, and slot
  // 0 stays empty because level 1 was not built here.
  ASSERT_EQ(selector->asset.size(), 10u);
  ASSERT_TRUE(selector->asset[1]);
  EXPECT_FALSE(selector->asset[0]);
  // Both intro entries in the JSON become poses of a single camera track, not one track each.
  EXPECT_EQ(selector->asset[1]->cameraTracks.at(0).poses.size(), 2u);
  EXPECT_EQ(hud.intro.title->text, "2 - Test Haul");

  // The level goes live before the director, and one step lets the scene run before any state is
  // read.
  level->SetActive(true);
  intro->SetActive(true);
  Step();
  EXPECT_TRUE(selector->introPlaying());
  EXPECT_TRUE(hud.intro.canvas->activeSelf());
  // The HUD is hidden through its CanvasGroup and not by deactivating it. Alpha alone would leave
  // invisible controls catching touches, so blocksRaycasts has to go off with it and come back
  // with it.
  auto* group = drivingHud->GetComponent<CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->alpha, 0);  // the driving HUD fades out of the way
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_TRUE(gm->mainCanvas->activeSelf());  // the pause button stays
  SceneObject* objective = level->FindChild("Objective");
  ASSERT_NE(objective, nullptr);
  EXPECT_FALSE(objective->activeSelf());

  // There is no Step between the click and the checks, so the skip has to finish its work inside
  // the click handler itself: end the intro, hide its canvas, restore the HUD and show the
  // objective.
  hud.intro.skipButton->onClick.Invoke();
  EXPECT_TRUE(selector->introEnded());
  EXPECT_FALSE(hud.intro.canvas->activeSelf());
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->blocksRaycasts);
  EXPECT_TRUE(objective->activeSelf());
}

TEST_F(DrivingLevelsTest, ARaceHasItsOpponentsLineBoardsAndCelebration) {
  Build("driving_04.json", kRace, 4);
  // Filled in the order of the JSON list, because the live board is compared with it slot by slot
  // further down.
  std::vector<SceneObject*> opponents;
  for (const char* name : {"Viper", "Cobra", "Falcon"}) {
    SceneObject* o = level->FindChild(std::string("Opponents/") + name);
    ASSERT_NE(o, nullptr) << name;
    EXPECT_TRUE(o->CompareTag("AiRacer"));
    auto* ai = o->GetComponent<AICarController>();
    ASSERT_NE(ai, nullptr);
    EXPECT_FALSE(ai->enabled());  // held until "GO"
    // The lap, the line and a point past it.
    EXPECT_EQ(ai->waypoints.size(), 4u);
    opponents.push_back(o);
  }
  SceneObject* car = level->FindChild("PlayerJeep");
  ASSERT_NE(car, nullptr);
  // Children 6 to 10 are read below, so there must be at least 11; the check stops the test before
  // GetChild goes past the end.
  ASSERT_GE(car->transform().childCount(), 11);
  for (int i = 6; i <= 10; ++i) {
    SceneObject& c = car->transform().GetChild(i)->object();
    // The name carries the child index, so Celebration6 must be child 6. Adding or removing a
    // child earlier in the car's hierarchy breaks this.
    EXPECT_EQ(c.name(), "Celebration" + std::to_string(i));
    EXPECT_FALSE(c.activeSelf());
  }

  auto* finish = In<AIRaceEnd>("Route/RaceFinish");
  ASSERT_NE(finish, nullptr);
  EXPECT_EQ(finish->transform().GetChild(0)->object().name(), "FinishMarker");
  // The finish-order board has its own trigger: it switches off after four
  // arrivals without taking the race finish with it.
  auto* order = In<PositioningCheckPoint>("FinishLine");
  ASSERT_NE(order, nullptr);
  EXPECT_NE(&order->object(), &finish->object());
  EXPECT_EQ(order->pos1.get(), hud.race.pos1);
  EXPECT_EQ(order->pos4.get(), hud.race.pos4);
  EXPECT_EQ(order->currentPlayerPos.get(), hud.race.currentPlayerPos);

  // Both boards are shown for a race, the opposite of what the delivery test expects from the same
  // HUD.
  EXPECT_TRUE(hud.race.liveBoard->activeSelf());
  EXPECT_TRUE(hud.race.finishOrderBoard->activeSelf());
  auto* live = hud.race.liveBoard->GetComponent<VehiclePositionDisplay>();
  ASSERT_NE(live, nullptr);
  // The live board must point at the very object that carries AIRaceEnd, not at the separate
  // FinishLine trigger.
  EXPECT_EQ(live->endPos.get(), &finish->object());
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(live->carsArray[i].get(), opponents[i]);
  EXPECT_EQ(live->firstPos.get(), hud.race.firstPos);
}

TEST_F(DrivingLevelsTest, FreeRoamSpawnsCoinsThatCanBeCollectedAndDrawsItsGuide) {
  Build("driving_10.json", R"({"mode": "driving", "number": 10, "kind": "freeroam", "coinSearchRadius": 30,
      "start": {"position": [2.5, 0, -40]}})",
        10);
  EXPECT_EQ(level->FindChild("Route"), nullptr);  // nothing to follow but the guide
  auto* roam = In<FreeRoamManager>("FreeRoam");
  ASSERT_NE(roam, nullptr);
  EXPECT_EQ(roam->distanceToSpawn, 30);
  ASSERT_TRUE(roam->PathtoCoin);
  // PathtoCoin refers to a component, so its owning object is compared with the GuideLine found by
  // name.
  EXPECT_EQ(&roam->PathtoCoin->object(), level->FindChild("GuideLine"));
  ASSERT_NE(roam->coinPref, nullptr);
  // The checks run on a spawned copy, since that is what the player meets, and so they also show
  // that the score component and trigger survive instantiation.
  SceneObject* coin = Instantiate(roam->coinPref, {0, 0, 0}, Quat(1, 0, 0, 0));
  ASSERT_NE(coin, nullptr);
  EXPECT_NE(coin->GetComponent<FreeRoamScoreLarge>(), nullptr);
  auto* trigger = coin->GetComponent<SphereCollider>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->isTrigger);
}

}  // namespace
}  // namespace sc::content
