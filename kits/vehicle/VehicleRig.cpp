#include "kits/vehicle/VehicleRig.h"

#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "kits/vehicle/CarController.h"

namespace sc {

VehicleRigSpec VehicleRigSpec::Jeep() { return VehicleRigSpec{}; }

VehicleRigSpec VehicleRigSpec::Truck() {
  VehicleRigSpec s;
  s.bodySize = {2.4f, 1.8f, 6.5f};
  s.bodyCenter = {0, 1.45f, 0};
  s.wheelTrack = 2.1f;
  s.wheelBase = 4.2f;
  s.frontOffset = 0.3f;
  s.preset = VehiclePreset::Truck();
  return s;
}

SceneObject* BuildVehicleRig(Scene& scene, const std::string& name, const VehicleRigSpec& spec, Transform* parent) {
  BuildScope scope(scene);
  SceneObject* root = scene.CreateObject(name, parent);
  auto* rb = root->AddComponent<Rigidbody>();
  rb->mass = spec.preset.mass;
  auto* box = root->AddComponent<BoxCollider>();
  box->size = spec.bodySize;
  box->center = spec.bodyCenter;
  const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  const float r = spec.preset.wheelRadius;
  for (int i = 0; i < 4; ++i) {
    SceneObject* w = scene.CreateObject(names[i], &root->transform());
    float x = (i % 2 == 0 ? -0.5f : 0.5f) * spec.wheelTrack;
    float z = (i < 2 ? 0.5f : -0.5f) * spec.wheelBase + spec.frontOffset;
    w->transform().SetLocalPosition({x, r, z});
  }
  auto* car = root->AddComponent<CarController>();
  car->ApplyPreset(spec.preset);
  return root;
}

}  // namespace sc
