// The delivery finish: the player's vehicle driving in ends the level once, stands
// still with its controls hidden, and the level-complete panel opens after the
// finish camera's delay, or in the same frame when the zone has no finish camera.
#include <gtest/gtest.h>

#include "game/core/PrefKeys.h"
#include "game/missions/driving/DrivingFixture.h"
#include "game/missions/driving/JeepEnd.h"

namespace sc {
namespace {

// Builds a finish zone at z 30 with the objects it switches, then lets vehicles start inside it
// and follows the result through the game manager, the interface panels and the stored
// preferences. The finish camera is created but left unassigned, so each test chooses between the
// delayed and the immediate panel. Time is advanced to just before and just after the delay to pin
// down when the panel opens.
class JeepEndTest : public test::DrivingFixture {
 protected:
  void SetUp() override {
    DrivingFixture::SetUp();
    Prefs::SetInt(keys::IsJeepLevel, 1);
    Prefs::SetInt(keys::selectedJeepLevel, 2);
    // The selected level equals the highest one cleared, so finishing it raises the stored value
    // from 2 to 3.
    Prefs::SetInt(keys::HighestJeepLevelCleared, 2);
    BuildScope scope(scene());
    finish = Zone("FinishZone", {0, 0, 30})->AddComponent<JeepEnd>();
    finish->vehicleCamera = Make("VehicleCamera");
    finish->stopEffect = Make("StopEffect");
    finish->salutingSoldier = Inactive("Soldier");
    cam = Inactive("CompleteCam");
  }

  JeepEnd* finish = nullptr;
  SceneObject* cam = nullptr;
};

TEST_F(JeepEndTest, WithItsCameraTheFinishShowsTheShotAndThePanelFollowsAfterTheDelay) {
  finish->CompleteCam = cam;
  SceneObject* car = Car("Jeep", "Player", {0, 0.2f, 30});
  StepSeconds(0.1f);
  ASSERT_TRUE(finish->hasEntered);
  EXPECT_EQ(finish->triggeringCar.get(), car);
  EXPECT_TRUE(gm->levelCompleted);
  EXPECT_TRUE(gm->levelFailed);  // the timer is stopped
  EXPECT_TRUE(cam->activeSelf());
  EXPECT_TRUE(finish->salutingSoldier->activeSelf());
  EXPECT_FALSE(finish->vehicleCamera->activeSelf());
  EXPECT_FALSE(finish->stopEffect->activeSelf());
  EXPECT_FALSE(car->GetComponent<CarController>()->engineRunning);
  EXPECT_TRUE(car->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_FALSE(ui->vehicleControlsPanel->activeSelf());
  // With the 0.1 s above this makes 4.9 s, just short of the five-second delay; the next 0.2 s
  // passes it.
  StepSeconds(4.8f);
  EXPECT_FALSE(ui->clearPanel->activeSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(ui->clearPanel->activeSelf());
  EXPECT_EQ(Prefs::GetInt(keys::Coins, 0), 1000);
  EXPECT_EQ(Prefs::GetInt(keys::HighestJeepLevelCleared, 0), 3);
}

TEST_F(JeepEndTest, TheScenesDelayReplacesTheFiveSeconds) {
  finish->CompleteCam = cam;
  // Set before the vehicle exists, so the value is in place when the contact starts the wait. The
  // checks fall at 1.9 s and 2.1 s.
  finish->delay = 2;
  Car("Jeep", "Player", {0, 0.2f, 30});
  StepSeconds(1.9f);
  EXPECT_FALSE(ui->clearPanel->activeSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(ui->clearPanel->activeSelf());
}

TEST_F(JeepEndTest, WithoutACameraThePanelOpensInTheFinishFrameAndTheCamerasStay) {
  Car("Jeep", "Player", {0, 0.2f, 30});
  // Stops on the very frame of entry, with ten frames as the limit, so the panel check below runs
  // before any further step and would catch even a one-frame delay.
  for (int frame = 0; frame < 10 && !finish->hasEntered; ++frame) Step();
  ASSERT_TRUE(finish->hasEntered);
  EXPECT_TRUE(ui->clearPanel->activeSelf());
  EXPECT_TRUE(finish->vehicleCamera->activeSelf());
  EXPECT_TRUE(finish->stopEffect->activeSelf());
  EXPECT_FALSE(finish->salutingSoldier->activeSelf());
}

TEST_F(JeepEndTest, AnOpponentHasNoEffectAndThePlayerIsPaidOnce) {
  finish->CompleteCam = cam;
  // The opponent stays at x 3 while the player's body uses x -3; both lie within the zone, which
  // spans x -5 to 5.
  Car("Opponent", "AiRacer", {3, 0.2f, 30});
  StepSeconds(1);
  EXPECT_FALSE(finish->hasEntered);
  EXPECT_FALSE(cam->activeSelf());
  // A vehicle of several colliders, driving out and in again.
  SceneObject* car = Body("Jeep", "Player", {-3, 0, 30}, 2);
  StepSeconds(0.1f);
  car->transform().SetPosition({-3, 0, 0});
  StepSeconds(0.2f);
  car->transform().SetPosition({-3, 0, 30});
  // Outlasts the five-second delay after the second entry too, so a repeated pay-out would show up
  // as more than 1000. This body has no CarController, unlike the rigs used above.
  StepSeconds(6);
  EXPECT_EQ(Prefs::GetInt(keys::Coins, 0), 1000);
}

}  // namespace
}  // namespace sc
