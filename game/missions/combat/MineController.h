#pragma once
// A mine on a tank route: when the player's vehicle enters its trigger it
// explodes, plays "MineExplosion", starts the vehicle's mine-hit sequence and is
// gone 1.4 s later. A mine takes no hit points. A vehicle without OnMineCollision
// still sees the explosion and hears it, and nothing else happens to it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class MineController : public Behaviour {
 public:
  Ref<SceneObject> explosionParticle;  // inactive until the mine fires

  void OnTriggerEnter(Collider& other) override;

 private:
  bool fired_ = false;  // a vehicle's several colliders set it off once
};

}  // namespace sc
