// The follow camera keeps behind, above or inside the active vehicle.
#include <gtest/gtest.h>

#include "kits/vehicle/VehicleCamera.h"
#include "tests/kits/vehicle/VehicleTestSupport.h"

namespace sc::test {
namespace {

class VehicleCameraTest : public VehicleFixture {};

TEST_F(VehicleCameraTest, FollowsTheActiveVehicleInEachMode) {
  CarController* car = Spawn("Jeep", VehicleRigSetup::Jeep(), {0, 0.05f, 0}, 90);  // facing +x
  auto* cam = Make("VehicleCamera")->AddComponent<VehicleCamera>();
  Drive(1);
  Vec3 carPos = car->transform().position();
  Vec3 camPos = cam->transform().position();
  EXPECT_NEAR(camPos.x, carPos.x - cam->chaseDistance, 0.3f);  // behind
  EXPECT_NEAR(camPos.y, carPos.y + cam->chaseHeight, 0.3f);
  EXPECT_GT(cam->transform().forward().x, 0.9f);  // looking the car's way

  Input::SetAxis("Vertical", 1);
  Drive(4);
  Input::SetAxis("Vertical", -1);
  for (int i = 0; i < 300 && car->forwardSpeed() > 0.5f; ++i) Drive(0.02f);
  Input::SetAxis("Vertical", 0);
  Drive(2);
  EXPECT_GT(car->transform().position().x, 20);
  carPos = car->transform().position();
  EXPECT_LT(glm::length(cam->transform().position() - (carPos + Vec3(-cam->chaseDistance, cam->chaseHeight, 0))), 1.5f);

  cam->mode = VehicleCameraMode::Top;
  Drive(2);
  EXPECT_GT(cam->transform().position().y, carPos.y + cam->topHeight - 1);
  EXPECT_LT(cam->transform().forward().y, -0.95f);

  cam->mode = VehicleCameraMode::Hood;
  Drive(0.1f);
  EXPECT_LT(glm::length(cam->transform().position() - car->transform().TransformPoint(cam->hoodOffset)), 0.01f);
}

TEST_F(VehicleCameraTest, SnapsToANewCarAndHoldsWithoutOne) {
  CarController* a = Spawn("A");
  auto* cam = Make("VehicleCamera")->AddComponent<VehicleCamera>();
  Drive(0.5f);
  CarController* b = Spawn("B", VehicleRigSetup::Jeep(), {200, 0.05f, 0});
  Step(1);
  EXPECT_LT(glm::length(cam->transform().position() - b->transform().position()), 12);
  // Target fixed on A overrides the active vehicle.
  cam->target = a;
  Step(1);
  EXPECT_LT(glm::length(cam->transform().position() - a->transform().position()), 12);
  cam->target = nullptr;
  VehicleSceneManager::SetActivePlayerVehicle(nullptr);
  Vec3 held = cam->transform().position();
  Step(10);
  EXPECT_EQ(cam->transform().position(), held);
}

}  // namespace
}  // namespace sc::test
