/*
 * Splits the player's first contact, by the stored FirstStart value, into ending the tutorial or
 * revealing an object.
 */
#include "game/missions/driving/ActivateObjectOnContact.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"

namespace sc {

void ActivateObjectOnContact::OnTriggerEnter(Collider& other) {
  if (fired_ || !other.object().CompareTag("Player") || !ObjecttoActivate) return;
  // The tutorial branch leaves this object alive for 3 s, so the flag also blocks a second entry
  // during that time.
  fired_ = true;
  if (Prefs::GetInt(keys::FirstStart, 0) != 0) {
    ObjecttoActivate->SetActive(true);
    Destroy(&object());
    return;
  }
  if (GameManager::Instance) GameManager::Instance->Tutorial3Button();
  Destroy(&object(), 3.0f);
}

}  // namespace sc
