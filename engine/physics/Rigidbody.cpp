/*
 * Routes velocity, force and pose calls on a component to the Bullet body behind it. Live() picks
 * the path: with a Bullet object, velocities are read from and written to it, with spin in
 * radians; without one, the component's own fields hold them, with spin in degrees. Continuous
 * forces, torques and requested moves are only recorded in pending fields, while impulses act at
 * once. Velocity writes and forces on a kinematic body are dropped.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsInternal.h"

namespace sc {

using physics::FromBt;
using physics::ToBt;

namespace {
btRigidBody* Live(PhysicsWorld* world, const Rigidbody& rb) { return world ? world->impl().BodyObject(rb) : nullptr; }
// Mass is a public field, so zero, negative, NaN and infinite values can arrive here; they become
// 1e-4, which keeps the divisor in the impulse code above zero.
float SafeMass(float m) { return std::isfinite(m) && m > 1e-4f ? m : 1e-4f; }
}  // namespace

Rigidbody::~Rigidbody() {
  if (world_) world_->RemoveBody(*this);
  if (home_) home_->impl().ForgetBody(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Of(scene()).AddBody(*this); }

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  // Cleared on a change in either direction, and before BodyModeChanged(), so forces queued in one
  // mode do not carry into the other.
  velocity_ = angularVelocity_ = Vec3(0);
  pendingForce_ = pendingTorque_ = Vec3(0);
  if (world_) world_->BodyModeChanged(*this);
}

Vec3 Rigidbody::velocity() const {
  if (btRigidBody* b = Live(world_, *this)) return FromBt(b->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(const Vec3& v) {
  if (kinematic_) return;
  if (btRigidBody* b = Live(world_, *this)) {
    // The product is per axis, so an axis whose factor is 0 takes no speed: (3, 4, 0) with factor
    // (1, 0, 1) sets (3, 0, 0).
    b->setLinearVelocity(ToBt(v) * b->getLinearFactor());
    // Bullet does not integrate a sleeping body, so without this the new velocity would have no
    // effect on one.
    b->activate(true);
  } else {
    velocity_ = v;
  }
}

Vec3 Rigidbody::angularVelocity() const {
  if (btRigidBody* b = Live(world_, *this)) return FromBt(b->getAngularVelocity()) * math::Rad2Deg;
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vec3& degreesPerSecond) {
  if (kinematic_) return;
  if (btRigidBody* b = Live(world_, *this)) {
    b->setAngularVelocity(ToBt(degreesPerSecond * math::Deg2Rad) * b->getAngularFactor());
    b->activate(true);
  } else {
    angularVelocity_ = degreesPerSecond;
  }
}

Vec3 Rigidbody::GetPointVelocity(const Vec3& worldPoint) const {
  // The cross product needs radians: 90 degrees per second about y is 1.571, so a point 2 m along
  // x from the centre of mass gains (0, 0, -3.14) m/s.
  Vec3 w = angularVelocity() * math::Deg2Rad;
  return velocity() + glm::cross(w, worldPoint - worldCenterOfMass());
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  // One test covers the three components, because a NaN or infinity in one of them makes the sum
  // non-finite.
  if (kinematic_ || !std::isfinite(force.x + force.y + force.z)) return;
  switch (mode) {
    case ForceMode::Force:
      pendingForce_ += force;
      break;
    case ForceMode::Acceleration:
      // Scaled by mass so that it can share the force sum: 2 metres per second squared on 3 kg
      // adds 6 N.
      pendingForce_ += force * SafeMass(mass);
      break;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: {
      Vec3 impulse = mode == ForceMode::Impulse ? force : force * SafeMass(mass);
      if (btRigidBody* b = Live(world_, *this)) {
        b->applyCentralImpulse(ToBt(impulse));
        b->activate(true);
      } else {
        velocity_ += impulse / SafeMass(mass);
      }
      break;
    }
  }
}

void Rigidbody::AddRelativeForce(const Vec3& localForce, ForceMode mode) {
  AddForce(transform().rotation() * localForce, mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
  if (kinematic_ || !std::isfinite(force.x + force.y + force.z)) return;
  // The lever arm starts at the centre of mass, so a force whose line passes through that point
  // adds no torque.
  Vec3 arm = worldPoint - worldCenterOfMass();
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    Vec3 f = mode == ForceMode::Force ? force : force * SafeMass(mass);
    pendingForce_ += f;
    pendingTorque_ += glm::cross(arm, f);
    return;
  }
  Vec3 impulse = mode == ForceMode::Impulse ? force : force * SafeMass(mass);
  if (btRigidBody* b = Live(world_, *this)) {
    b->applyImpulse(ToBt(impulse), ToBt(arm));
    b->activate(true);
  } else {
    velocity_ += impulse / SafeMass(mass);
  }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (kinematic_ || !std::isfinite(torque.x + torque.y + torque.z)) return;
  // Acceleration and Impulse need the inertia held by the Bullet body, so without one those two
  // modes do nothing.
  btRigidBody* b = Live(world_, *this);
  switch (mode) {
    case ForceMode::Force:
      pendingTorque_ += torque;
      break;
    case ForceMode::Acceleration:
      // Degrees per second squared, whatever the body's inertia.
      if (b) pendingTorque_ += FromBt(b->getInvInertiaTensorWorld().inverse() * ToBt(torque * math::Deg2Rad));
      break;
    case ForceMode::Impulse:
      if (b) {
        b->applyTorqueImpulse(ToBt(torque));
        b->activate(true);
      }
      break;
    case ForceMode::VelocityChange:
      if (b) {
        b->setAngularVelocity(b->getAngularVelocity() + ToBt(torque * math::Deg2Rad) * b->getAngularFactor());
        b->activate(true);
      } else {
        angularVelocity_ += torque;
      }
      break;
  }
}

void Rigidbody::AddRelativeTorque(const Vec3& localTorque, ForceMode mode) {
  AddTorque(transform().rotation() * localTorque, mode);
}

void Rigidbody::MovePosition(const Vec3& position) {
  if (!std::isfinite(position.x + position.y + position.z)) return;
  hasMovePosition_ = true;
  movePosition_ = position;
}

void Rigidbody::MoveRotation(const Quat& rotation) {
  if (!std::isfinite(rotation.w + rotation.x + rotation.y + rotation.z)) return;
  hasMoveRotation_ = true;
  moveRotation_ = glm::normalize(rotation);
}

Vec3 Rigidbody::position() const { return transform().position(); }
Quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::SetCenterOfMass(const Vec3& local) {
  centerOfMass_ = local;
  centerOfMassSet_ = true;
  if (entry_) entry_->dirty = true;
}

void Rigidbody::ResetCenterOfMass() {
  centerOfMassSet_ = false;
  if (entry_) entry_->dirty = true;
}

Vec3 Rigidbody::worldCenterOfMass() const { return transform().position() + transform().rotation() * centerOfMass_; }

void Rigidbody::Sleep() {
  btRigidBody* b = Live(world_, *this);
  if (!b || kinematic_ || (entry_ && entry_->vehicle)) return;
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  // Bullet ignores this call on a body marked DISABLE_DEACTIVATION, which then stays awake with
  // zero velocity.
  b->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (btRigidBody* b = Live(world_, *this)) b->activate(true);
}

bool Rigidbody::IsSleeping() const {
  btRigidBody* b = Live(world_, *this);
  return b && b->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace sc
