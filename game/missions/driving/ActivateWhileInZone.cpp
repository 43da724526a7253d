#include "game/missions/driving/ActivateWhileInZone.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace sc {

void ActivateWhileInZone::OnTriggerStay(Collider& other) {
  // No physics step runs while the game is paused (time scale 0), so a pause or a
  // level end inside the zone keeps the scale those operations set.
  if (!other.object().CompareTag("Player")) return;
  if (triggerArrow) triggerArrow->SetActive(true);
  Time::SetTimeScale(kSlowMotion);
}

void ActivateWhileInZone::OnTriggerExit(Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  if (triggerArrow) triggerArrow->SetActive(false);
  object().SetActive(false);
  Time::SetTimeScale(1);
}

}  // namespace sc
