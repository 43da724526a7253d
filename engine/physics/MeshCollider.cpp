/*
 * Passes the mesh reference on, even when null; Collider::bounds() handles that case.
 */
#include "engine/physics/MeshCollider.h"

namespace sc {

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.mesh = mesh;
  return s;
}

}  // namespace sc
