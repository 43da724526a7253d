// The active player vehicle, the control scheme global and the camera switch.
#include <gtest/gtest.h>

#include "kits/vehicle/AICarController.h"
#include "kits/vehicle/VehicleCamera.h"
#include "tests/kits/vehicle/VehicleTestSupport.h"

namespace sc::test {
namespace {

// Covers the state VehicleSceneManager holds globally: the player's car, the touch control scheme
// and the switch between camera views. An enabled player car registers itself, a later one
// replaces it, and an explicit set overrides both. The control scheme survives Engine::Reset, so a
// test that depends on one should set it first.
class VehicleSceneManagerTest : public VehicleFixture {};

TEST_F(VehicleSceneManagerTest, ActiveVehicleSetGetAndNone) {
  VehicleSceneManager::SetActivePlayerVehicle(nullptr);
  EXPECT_EQ(VehicleSceneManager::activePlayerVehicle(), nullptr);
  CarController* a = Spawn("A");
  // A player car registers itself when it is enabled.
  EXPECT_EQ(VehicleSceneManager::activePlayerVehicle(), a);
  CarController* b = Spawn("B", VehicleRigSetup::Jeep(), {10, 0.05f, 0});
  EXPECT_EQ(VehicleSceneManager::activePlayerVehicle(), b);
  VehicleSceneManager::SetActivePlayerVehicle(a);
  // An explicit choice beats the order of spawning, as B is the newer car.
  EXPECT_EQ(VehicleSceneManager::activePlayerVehicle(), a);
  // Paused: the vehicle's object is switched off but it is still the player's car.
  a->object().SetActive(false);
  EXPECT_EQ(VehicleSceneManager::activePlayerVehicle(), a);
  a->object().SetActive(true);
  EXPECT_EQ(VehicleSceneManager::activePlayerVehicle(), a);
  Destroy(&a->object());
  // The reference is checked one step after Destroy, when it must read as null.
  Step(1);
  EXPECT_EQ(VehicleSceneManager::activePlayerVehicle(), nullptr);
}

TEST_F(VehicleSceneManagerTest, OpponentsNeverBecomeThePlayer) {
  CarController* player = Spawn("Player");
  {
    // A car enabled without a driver takes over as the player's, as B does in the test above, so
    // rig and driver are put together within one scope.
    BuildScope scope(scene());
    SceneObject* o = BuildVehicleRig(scene(), "Opponent", VehicleRigSetup::Jeep());
    o->AddComponent<AICarController>();
  }
  EXPECT_EQ(VehicleSceneManager::activePlayerVehicle(), player);
}

TEST_F(VehicleSceneManagerTest, MobileControlModeIsAGuardedGlobal) {
  for (int mode : {VehicleSceneManager::Tilt, VehicleSceneManager::SteeringWheel, VehicleSceneManager::Joystick,
                   VehicleSceneManager::TouchButtons}) {
    VehicleSceneManager::SetMobileControlMode(mode);
    EXPECT_EQ(VehicleSceneManager::mobileControlMode(), mode);
  }
  VehicleSceneManager::SetMobileControlMode(VehicleSceneManager::SteeringWheel);
  for (int bad : {-1, 4, 99}) {
    VehicleSceneManager::SetMobileControlMode(bad);
    // A rejected value must leave the last valid scheme in place.
    EXPECT_EQ(VehicleSceneManager::mobileControlMode(), VehicleSceneManager::SteeringWheel);
  }
  EXPECT_TRUE(Log::Contains("no control scheme 99"));
  // It outlives the scene.
  Engine::Reset();
  EXPECT_EQ(VehicleSceneManager::mobileControlMode(), VehicleSceneManager::SteeringWheel);
}

TEST_F(VehicleSceneManagerTest, ChangeCameraCyclesEveryFollowCamera) {
  auto* cam = Make("VehicleCamera")->AddComponent<VehicleCamera>();
  EXPECT_EQ(cam->mode, VehicleCameraMode::Chase);
  const VehicleCameraMode order[] = {VehicleCameraMode::Far, VehicleCameraMode::Top, VehicleCameraMode::Hood,
                                     VehicleCameraMode::Chase};
  // Four calls starting from Chase visit each mode once and end on Chase again.
  for (auto m : order) {
    VehicleSceneManager::ChangeCamera();
    EXPECT_EQ(cam->mode, m);
  }
  cam->includeHood = false;
  cam->mode = VehicleCameraMode::Top;
  // With the hood view left out, Top is followed directly by Chase.
  VehicleSceneManager::ChangeCamera();
  EXPECT_EQ(cam->mode, VehicleCameraMode::Chase);
  // With no camera at all it does nothing.
  Destroy(&cam->object());
  Step(1);
  // Nothing is asserted; the test passes if the call returns without a camera.
  VehicleSceneManager::ChangeCamera();
}

}  // namespace
}  // namespace sc::test
