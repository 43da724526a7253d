#pragma once
#include "engine/physics/Collider.h"

namespace sc {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;  // local units; the largest axis of the object's scale applies
  ColliderShape shape() const override;
};

}  // namespace sc
