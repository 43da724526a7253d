#pragma once
// Straight-line mover of a pooled tracer, on a child of it: the parent moves
// bulletSpeed metres along its forward axis after every frame and goes back to the
// pool (deactivates) when inactiveInterval runs out. The interval restarts at 4 s
// whatever the scene set, and it does not run while the tracer is in the pool, so
// each flight lasts the 4 s left over from the previous return.
#include "engine/core/Component.h"

namespace sc {

class PooledBullet : public Behaviour {
 public:
  float bulletSpeed = 10;      // metres per frame
  float inactiveInterval = 4;  // seconds left in the current flight

  void LateUpdate() override;
};

}  // namespace sc
