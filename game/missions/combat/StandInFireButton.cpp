#include "game/missions/combat/StandInFireButton.h"

#include "game/missions/combat/StandInGun.h"

namespace sc {

void StandInFireButton::OnPointerDown(PointerEventData&) {
  if (StandInGun* gun = StandInGun::OfPlayer()) gun->SetTrigger(true);
}

void StandInFireButton::OnPointerUp(PointerEventData&) {
  if (StandInGun* gun = StandInGun::OfPlayer()) gun->SetTrigger(false);
}

// A hidden button (level won, pause) lets go of the trigger.
void StandInFireButton::OnDisable() {
  if (StandInGun* gun = StandInGun::OfPlayer()) gun->SetTrigger(false);
}

}  // namespace sc
