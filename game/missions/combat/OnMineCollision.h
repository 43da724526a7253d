#pragma once
// On the player's vehicle: what a mine does to it. 0.1 s after the blast the
// vehicle is pinned (kinematic: stops dead, ignores physics) with its engine on
// fire, and 1.5 s later it is released; the fire stays on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace sc {

class OnMineCollision : public Behaviour {
 public:
  Ref<SceneObject> engineFire;  // fire effect, inactive until a mine hit
  Ref<Rigidbody> rb;            // the vehicle's body, fetched on creation

  void Awake() override;
  // Starts the mine-hit sequence (the mine calls it).
  void OnMineHit();

 private:
  Task MineHit();
};

}  // namespace sc
