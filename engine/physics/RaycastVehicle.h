#pragma once
// A ray-cast vehicle on a Rigidbody: each wheel is a ray with a spring, a damper
// and tyre friction that pushes the chassis (Bullet's raycast vehicle). The owner
// sets engine force, brake and steering per wheel and calls Simulate once per
// fixed step, before the physics world steps.
//
// Axes follow the world convention: +X right, +Y up, +Z forward of the chassis
// object. Wheel connection points are in that object's local space (metres).
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace sc {

class Rigidbody;
class Collider;

struct WheelSettings {
  Vec3 connectionPoint{0, 0, 0};  // top of the suspension, chassis-local
  float radius = 0.4f;
  float suspensionRestLength = 0.3f;  // metres of travel from the connection point to the hub
  float maxSuspensionTravel = 0.3f;   // metres
  float suspensionStiffness = 30;     // per unit of chassis mass (spring rate / mass)
  float dampingCompression = 3;       // per unit of chassis mass
  float dampingRelaxation = 4;
  float frictionSlip = 2;            // tyre grip coefficient
  float rollInfluence = 0.1f;        // 0: side forces act at the centre of mass (no roll)
  float maxSuspensionForce = 50000;  // newtons
  bool front = false;
};

struct WheelState {
  Vec3 position{0, 0, 0};     // hub centre, world
  Quat rotation{1, 0, 0, 0};  // chassis rotation with steering and spin
  bool grounded = false;
  Vec3 contactPoint{0, 0, 0};
  Vec3 contactNormal{0, 1, 0};
  Collider* ground = nullptr;  // collider under the wheel (null in the air)
  float suspensionLength = 0;  // metres, hub below the connection point
  float compression = 0;       // 0 fully extended .. 1 fully compressed
  float spinDegrees = 0;       // accumulated wheel rotation
  float skid = 0;              // 0 full grip .. 1 sliding
  float steerDegrees = 0;
};

class RaycastVehicle {
 public:
  explicit RaycastVehicle(Rigidbody& chassis);
  ~RaycastVehicle();
  RaycastVehicle(const RaycastVehicle&) = delete;
  RaycastVehicle& operator=(const RaycastVehicle&) = delete;

  int AddWheel(const WheelSettings& settings);
  int wheelCount() const;
  const WheelSettings& settings(int wheel) const;
  void SetSettings(int wheel, const WheelSettings& settings);

  // Newtons along the wheel's heading; negative drives backwards.
  void SetEngineForce(int wheel, float newtons);
  // Newtons of braking at the tyre.
  void SetBrake(int wheel, float newtons);
  // Degrees, positive turns right.
  void SetSteering(int wheel, float degrees);
  // Scales the wheel's grip for this step (handbrake slides), 1 = settings.
  void SetGripScale(int wheel, float scale);

  // One fixed step of the wheels; does nothing while the chassis is not a dynamic
  // body in a physics world.
  void Simulate(float dt);
  WheelState wheel(int index) const;
  // Metres per second along the chassis forward axis.
  float forwardSpeed() const;
  // Forgets suspension and spin (after a reset or teleport).
  void ResetWheels();
  bool active() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace sc
