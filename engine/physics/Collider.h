#pragma once
// Colliders give an object a shape in its scene's physics world. A collider joins
// the world when it is enabled and leaves it when it is disabled or its object is
// deactivated (a trigger it was inside then reports the exit at once). A collider
// below a Rigidbody (on the same object or any descendant) moves with that body;
// colliders of one body form a compound and each reports its own trigger enter.
// Fields, scale and layer may change at run time: the world picks them up at its
// next step. Which body a collider belongs to is settled when the collider or a
// body above it is enabled; moving it under another parent does not change that.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Mesh.h"

namespace sc {

class Rigidbody;
class PhysicsWorld;
namespace physics {
struct ColliderLink;
struct WorldImpl;
}  // namespace physics

// What a collider looks like to the world, in the object's local units (the
// object's scale is applied by the world).
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vec3 size{1, 1, 1};   // box
  float radius = 0.5f;  // sphere, capsule
  float height = 2.0f;  // capsule, end to end
  int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
  MeshRef mesh;         // mesh
  bool operator==(const ColliderShape&) const = default;
};

// Axis-aligned box in world space.
struct Bounds {
  Vec3 center{0, 0, 0};
  Vec3 extents{0, 0, 0};  // half size
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  bool Contains(const Vec3& p) const {
    Vec3 a = min(), b = max();
    return p.x >= a.x && p.y >= a.y && p.z >= a.z && p.x <= b.x && p.y <= b.y && p.z <= b.z;
  }
};

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger = false;
  Vec3 center{0, 0, 0};     // local offset of the shape
  float friction = 0.6f;    // 0..1 and above
  float bounciness = 0.0f;  // 0..1

  // The body this collider moves with (nearest enabled Rigidbody on this object or
  // an ancestor), or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // World-space bounds of the shape.
  Bounds bounds() const;
  // True while the collider takes part in its scene's physics world.
  bool inWorld() const { return world_ != nullptr; }

  virtual ColliderShape shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct physics::WorldImpl;
  PhysicsWorld* world_ = nullptr;
  physics::ColliderLink* link_ = nullptr;
};

}  // namespace sc
