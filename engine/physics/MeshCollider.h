#pragma once
// A triangle-mesh collider for level geometry (terrain, roads, buildings). It never
// moves with physics: under a Rigidbody it follows the object's transform like a
// kinematic shape.
#include "engine/physics/Collider.h"

namespace sc {

class MeshCollider : public Collider {
 public:
  MeshRef mesh;
  ColliderShape shape() const override;
};

}  // namespace sc
