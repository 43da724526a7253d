#pragma once
// A large free-roam coin: the player's vehicle driving into it collects it once
// (200 coins through the gameplay controller) and the coin goes.
#include "engine/core/Component.h"

namespace sc {

class FreeRoamScoreLarge : public Behaviour {
 public:
  bool hasEntered = false;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sc
