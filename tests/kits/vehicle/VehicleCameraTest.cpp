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
  EXPECT_LT(
      glm::length(cam->transform().position() - car->transform().TransformPoint(car->hoodCamera + cam->hoodOffset)),
      0.01f);
}

// The truck's cargo box stands 3.2 m high and reaches 3.5 m behind its origin:
// from the chase view the road 40 m ahead must show over it, and the hood view
// must sit clear of the cab (ahead of its front at 2.8 m, over the bonnet).
TEST_F(VehicleCameraTest, TheTruckIsFramedSoTheRoadShowsOverItsCargo) {
  CarController* truck = Spawn("Truck", VehicleRigSetup::Truck());
  auto* cam = Make("VehicleCamera")->AddComponent<VehicleCamera>();
  Drive(1);
  const Vec3 eye = truck->transform().InverseTransformPoint(cam->transform().position());
  const Vec3 road{0, 0, 40};
  const float t = (-3.5f - eye.z) / (road.z - eye.z);  // where the sight line passes the cargo's back
  ASSERT_GT(t, 0);
  EXPECT_GT(eye.y + (road.y - eye.y) * t, 3.2f);
  EXPECT_GT(truck->hoodCamera.z, 2.8f);
  EXPECT_GT(truck->hoodCamera.y, 1.8f);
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
