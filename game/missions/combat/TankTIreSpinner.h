#pragma once
// Scrolls a track material so that the tracks seem to run: 6 texture units per
// second of game time (it stops with the game's time scale). Every renderer that
// shares the material scrolls with it.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace sc {

class TankTIreSpinner : public Behaviour {
 public:
  MaterialRef trackMaterial;

  void LateUpdate() override;
};

}  // namespace sc
