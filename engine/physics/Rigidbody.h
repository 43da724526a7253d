#pragma once
// A rigid body: the object moves under forces, gravity and contacts (dynamic), or
// follows its transform and pushes others without being pushed (kinematic).
// A dynamic body writes its object's world pose after each fixed step; moving the
// transform by hand teleports the body there (velocity kept). Units: metres,
// seconds, kilograms; angles and angular velocities in degrees.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sc {

class PhysicsWorld;
namespace physics {
struct Entry;
struct WorldImpl;
}  // namespace physics

// Per-axis freezes in world axes, combined with |.
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

enum class ForceMode {
  Force,          // newtons, over the next step
  Acceleration,   // metres per second squared, mass ignored
  Impulse,        // newton seconds, at once
  VelocityChange  // metres per second, at once, mass ignored
};

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass = 1.0f;          // kg
  float drag = 0.0f;          // linear damping per second
  float angularDrag = 0.05f;  // angular damping per second
  bool useGravity = true;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  bool isKinematic() const { return kinematic_; }
  // A kinematic body stops dead: its velocities become zero and forces are ignored.
  void SetKinematic(bool kinematic);

  Vec3 velocity() const;
  void SetVelocity(const Vec3& v);
  Vec3 angularVelocity() const;  // degrees per second about world axes
  void SetAngularVelocity(const Vec3& degreesPerSecond);
  // Velocity of a world point moving with the body.
  Vec3 GetPointVelocity(const Vec3& worldPoint) const;

  // Forces are ignored by kinematic bodies.
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vec3& localForce, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
  // Torque in newton metres (Force) or newton metre seconds (Impulse); Acceleration
  // and VelocityChange take degrees per second (squared).
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vec3& localTorque, ForceMode mode = ForceMode::Force);

  // Moves the body to a pose at the next fixed step: a kinematic body sweeps there
  // (pushing dynamic bodies), a dynamic one is placed there with its velocity kept.
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);

  // World pose of the body's object (the pending move, if any).
  Vec3 position() const;
  Quat rotation() const;

  // Centre of mass in the object's local space. By default it is the volume centre
  // of the body's colliders; vehicles set it low to stay upright.
  Vec3 centerOfMass() const { return centerOfMass_; }
  void SetCenterOfMass(const Vec3& local);
  void ResetCenterOfMass();
  bool centerOfMassSet() const { return centerOfMassSet_; }
  Vec3 worldCenterOfMass() const;

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct physics::WorldImpl;
  PhysicsWorld* world_ = nullptr;  // set while the body is in a world
  PhysicsWorld* home_ = nullptr;   // world that keeps this body's Bullet object
  physics::Entry* entry_ = nullptr;
  bool kinematic_ = false;
  // State kept while the body is not in a world (and the pending moves).
  Vec3 velocity_{0, 0, 0};
  Vec3 angularVelocity_{0, 0, 0};
  Vec3 pendingForce_{0, 0, 0};
  Vec3 pendingTorque_{0, 0, 0};
  bool hasMovePosition_ = false;
  bool hasMoveRotation_ = false;
  Vec3 movePosition_{0, 0, 0};
  Quat moveRotation_{1, 0, 0, 0};
  Vec3 centerOfMass_{0, 0, 0};
  bool centerOfMassSet_ = false;
};

}  // namespace sc
