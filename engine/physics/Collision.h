#pragma once
// What a physical collision reports to the components of both objects.
#include <vector>

#include "engine/core/Math.h"

namespace sc {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};  // world space, from the other collider towards this one
  float separation = 0;  // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;       // the other collider
  SceneObject* gameObject = nullptr;  // the other body's object (or the collider's, if static)
  Rigidbody* rigidbody = nullptr;     // the other body, null when static
  Transform* transform = nullptr;     // transform of gameObject
  std::vector<ContactPoint> contacts;
  Vec3 relativeVelocity{0, 0, 0};  // other's velocity minus this one's, at the first contact
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace sc
