#include "game/missions/combat/TankTIreSpinner.h"

#include "engine/core/Time.h"

namespace sc {

void TankTIreSpinner::LateUpdate() {
  // From the game clock, not accumulated: it follows the time scale and stops in
  // a pause.
  if (trackMaterial) trackMaterial->mainTextureOffset = {0, -6.0f * Time::time()};
}

}  // namespace sc
