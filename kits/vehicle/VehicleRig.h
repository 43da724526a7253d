#pragma once
// Builds the physics side of a wheeled vehicle: a root with a Rigidbody, a chassis
// box collider, four wheel objects ("WheelFL", "WheelFR", "WheelRL", "WheelRR")
// and a CarController tuned by a preset. The object's origin is on the ground
// between the wheels; scenes hang the body and wheel meshes below these objects.
#include <string>

#include "engine/core/Math.h"
#include "kits/vehicle/VehiclePreset.h"

namespace sc {

class Scene;
class SceneObject;
class Transform;

struct VehicleRigSetup {
  Vec3 bodySize{1.9f, 1.1f, 4.2f};
  Vec3 bodyCenter{0, 0.85f, 0};  // centre of the chassis box above the origin
  float wheelTrack = 1.7f;       // between left and right wheel centres
  float wheelBase = 2.7f;        // between front and rear axles
  float frontOffset = 0;         // axles shifted forward by this much
  VehiclePreset preset = VehiclePreset::Jeep();

  static VehicleRigSetup Jeep();
  static VehicleRigSetup Truck();
};

SceneObject* BuildVehicleRig(Scene& scene, const std::string& name, const VehicleRigSetup& setup,
                             Transform* parent = nullptr);

}  // namespace sc
