/*
 * Copies radius, height and direction unaltered; Collider::bounds() clamps them for its own use.
 */
#include "engine/physics/CapsuleCollider.h"

namespace sc {

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius;
  s.height = height;
  s.direction = direction;
  return s;
}

}  // namespace sc
