#pragma once
// A stop volume of a tank level: the player's tank driving in is frozen for the
// rest of the level (no gun view, no enemies). It fires once and removes itself.
#include "engine/core/Component.h"

namespace sc {

class StopTanksOnCollision : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sc
