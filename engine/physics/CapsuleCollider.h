#pragma once
#include "engine/physics/Collider.h"

namespace sc {

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;  // end to end, caps included; never less than 2 x radius
  int direction = 1;    // axis of the capsule: 0 x, 1 y, 2 z
  ColliderShape shape() const override;
};

}  // namespace sc
