#include "game/missions/combat/ArtilleryButtonPressed.h"

#include "game/missions/combat/ArtilleryShoot.h"

namespace sc {

void ArtilleryButtonPressed::OnPointerDown(PointerEventData&) {
  if (Shoot) Shoot->stopShooting = false;
}

void ArtilleryButtonPressed::OnPointerUp(PointerEventData&) {
  if (Shoot) Shoot->stopShooting = true;
}

}  // namespace sc
