#include "game/missions/combat/ArtilleryButtonPressed.h"

#include "game/core/AssistSettings.h"
#include "game/missions/combat/ArtilleryShoot.h"

namespace sc {

// With toggle fire a press flips the gun on or off and the release does nothing;
// an overheat still stops it (the heat rule sets stopShooting), so the next tap
// after cooling starts it again.
void ArtilleryButtonPressed::OnPointerDown(PointerEventData&) {
  if (!Shoot) return;
  Shoot->stopShooting = AssistSettings::toggleFire() ? !Shoot->stopShooting : false;
}

void ArtilleryButtonPressed::OnPointerUp(PointerEventData&) {
  if (Shoot && !AssistSettings::toggleFire()) Shoot->stopShooting = true;
}

}  // namespace sc
