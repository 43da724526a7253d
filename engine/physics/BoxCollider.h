#pragma once
#include "engine/physics/Collider.h"

namespace sc {

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};  // full edge lengths, local units
  ColliderShape shape() const override;
};

}  // namespace sc
