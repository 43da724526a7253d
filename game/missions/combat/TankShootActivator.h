#pragma once
// The firing point of a tank level: the player's tank driving into this volume
// starts the engagement of the level's tank mission controller. It fires once and
// removes itself, also in a scene that is not a tank level.
#include "engine/core/Component.h"

namespace sc {

class TankShootActivator : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sc
