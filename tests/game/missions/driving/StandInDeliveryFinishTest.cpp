// The stand-in finish zone: the player's vehicle entering ends the level once (the
// timer stops, the vehicle stands still, its controls go), the level-complete
// panel follows after the delay; other vehicles pass through without effect.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/missions/driving/StandInDeliveryFinish.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleRig.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class StandInDeliveryFinishTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Prefs::SetInt(keys::selectedJeepLevel, 2);
    Prefs::SetInt(keys::HighestJeepLevelCleared, 2);
    BuildScope scope(scene());
    gm = Make("GameManager")->AddComponent<GameManager>();
    ui = Make("InGameUIManager")->AddComponent<InGameUIManager>();
    ui->clearPanel = Make("ClearPanel");
    ui->clearPanel->SetActive(false);
    ui->vehicleControlsPanel = Make("VehicleControls");
    SceneObject* ground = Make("Ground");
    auto* g = ground->AddComponent<BoxCollider>();
    g->size = {200, 1, 200};
    g->center = {0, -0.5f, 0};
    zone = Make("FinishZone");
    zone->transform().SetPosition({0, 0, 30});
    auto* box = zone->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->center = {0, 2, 0};
    box->size = {10, 4, 6};
    finish = zone->AddComponent<StandInDeliveryFinish>();
  }
  // A vehicle placed in the zone (or short of it).
  SceneObject* Car(const std::string& tag, Vec3 at) {
    BuildScope scope(scene());
    SceneObject* car = BuildVehicleRig(scene(), "Car", VehicleRigSetup::Jeep());
    car->SetTag(tag);
    car->transform().SetPosition(at);
    if (tag != "Player") car->GetComponent<CarController>()->registerAsPlayerVehicle = false;
    return car;
  }

  GameManager* gm = nullptr;
  InGameUIManager* ui = nullptr;
  SceneObject* zone = nullptr;
  StandInDeliveryFinish* finish = nullptr;
};

TEST_F(StandInDeliveryFinishTest, ThePlayersVehicleEndsTheLevelAndThePanelFollowsAfterTheDelay) {
  SceneObject* car = Car("Player", {0, 0.2f, 30});
  StepSeconds(0.1f);
  ASSERT_TRUE(finish->hasEntered());
  EXPECT_TRUE(gm->levelCompleted);
  EXPECT_TRUE(gm->levelFailed);  // the timer is stopped
  EXPECT_FALSE(car->GetComponent<CarController>()->engineRunning);
  EXPECT_TRUE(car->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_FALSE(ui->vehicleControlsPanel->activeSelf());
  StepSeconds(4.8f);
  EXPECT_FALSE(ui->clearPanel->activeSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(ui->clearPanel->activeSelf());
  EXPECT_EQ(Prefs::GetInt(keys::HighestJeepLevelCleared, 0), 3);
  EXPECT_EQ(Prefs::GetInt(keys::Coins, 0), 1000);
}

TEST_F(StandInDeliveryFinishTest, ARaceOpponentDrivesThroughWithoutEffect) {
  Car("AiRacer", {0, 0.2f, 30});
  StepSeconds(6);
  EXPECT_FALSE(finish->hasEntered());
  EXPECT_FALSE(gm->levelCompleted);
  EXPECT_FALSE(ui->clearPanel->activeSelf());
}

TEST_F(StandInDeliveryFinishTest, TheLevelIsPaidOnceHoweverOftenTheVehicleComesBack) {
  SceneObject* car = Car("Player", {0, 0.2f, 30});
  StepSeconds(0.1f);
  // Out of the zone and in again (the body is kinematic after the finish).
  car->transform().SetPosition({0, 0.2f, 0});
  StepSeconds(0.2f);
  car->transform().SetPosition({0, 0.2f, 30});
  StepSeconds(6);
  EXPECT_EQ(Prefs::GetInt(keys::Coins, 0), 1000);
}

}  // namespace
}  // namespace sc
