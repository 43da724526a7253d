/*
 * Assembles a drivable vehicle from a setup: root, body and collider first, then the wheel
 * objects, then the controller that takes the preset. The wheels carry the names CarController
 * looks up when it starts, so the two lists must stay the same.
 */
#include "kits/vehicle/VehicleRig.h"

#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "kits/vehicle/CarController.h"

namespace sc {

VehicleRigSetup VehicleRigSetup::Jeep() { return VehicleRigSetup{}; }

VehicleRigSetup VehicleRigSetup::Truck() {
  VehicleRigSetup s;
  s.bodySize = {2.4f, 1.8f, 6.5f};
  s.bodyCenter = {0, 1.45f, 0};
  s.wheelTrack = 2.1f;
  s.wheelBase = 4.2f;
  s.frontOffset = 0.3f;
  s.preset = VehiclePreset::Truck();
  return s;
}

SceneObject* BuildVehicleRig(Scene& scene, const std::string& name, const VehicleRigSetup& setup, Transform* parent) {
  BuildScope scope(scene);
  SceneObject* root = scene.CreateObject(name, parent);
  auto* rb = root->AddComponent<Rigidbody>();
  rb->mass = setup.preset.mass;
  auto* box = root->AddComponent<BoxCollider>();
  box->size = setup.bodySize;
  box->center = setup.bodyCenter;
  const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  const float r = setup.preset.wheelRadius;
  for (int i = 0; i < 4; ++i) {
    SceneObject* w = scene.CreateObject(names[i], &root->transform());
    // Even indices are left and the first two are front. For the truck, x is -1.05 or 1.05 and z
    // is 2.1 + 0.3 = 2.4 in front, -1.8 behind.
    float x = (i % 2 == 0 ? -0.5f : 0.5f) * setup.wheelTrack;
    float z = (i < 2 ? 0.5f : -0.5f) * setup.wheelBase + setup.frontOffset;
    w->transform().SetLocalPosition({x, r, z});
  }
  auto* car = root->AddComponent<CarController>();
  car->ApplyPreset(setup.preset);
  return root;
}

}  // namespace sc
