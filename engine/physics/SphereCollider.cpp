/*
 * Builds a sphere's shape afresh per call, its radius still unscaled.
 */
#include "engine/physics/SphereCollider.h"

namespace sc {

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = radius;
  return s;
}

}  // namespace sc
