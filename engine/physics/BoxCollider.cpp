/*
 * Builds a fresh box description from the current `size`, with object scale left out.
 */
#include "engine/physics/BoxCollider.h"

namespace sc {

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size;
  return s;
}

}  // namespace sc
