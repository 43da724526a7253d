#pragma once
// A flat test ground and vehicles built with the kit's rig.
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleRig.h"
#include "kits/vehicle/VehicleSceneManager.h"
#include "support/SceneFixture.h"

namespace sc::test {

class VehicleFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Input::Reset();
    VehicleSceneManager::SetMobileControlMode(VehicleSceneManager::TouchButtons);
    // 2 km of flat ground, top face at y = 0.
    SceneObject* ground = Make("Ground");
    ground->transform().SetPosition({0, -1, 0});
    ground->AddComponent<BoxCollider>()->size = {2000, 2, 2000};
  }
  void TearDown() override {
    Input::Reset();
    VehicleSceneManager::SetActivePlayerVehicle(nullptr);
    SceneFixture::TearDown();
  }
  CarController* Spawn(const std::string& name, const VehicleRigSetup& setup = VehicleRigSetup::Jeep(),
                       Vec3 at = {0, 0.05f, 0}, float yaw = 0) {
    SceneObject* o = BuildVehicleRig(scene(), name, setup);
    o->transform().SetPositionAndRotation(at, math::Euler(0, yaw, 0));
    return o->GetComponent<CarController>();
  }
  // Fixed physics steps of 0.02 s (one frame each).
  void Drive(float seconds) { StepSeconds(seconds, 0.02f); }
  static float Yaw(const CarController* c) { return c->transform().eulerAngles().y; }
};

}  // namespace sc::test
