/*
 * Passes the player's entry on to the current level's TankLevelManager, if there is one, then
 * destroys its own object.
 */
#include "game/missions/combat/TankShootActivator.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/missions/combat/TankLevelManager.h"

namespace sc {

void TankShootActivator::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  // The stored flag alone does not prove that a level is set, so the manager and currentLevel are
  // tested before use.
  if (Prefs::GetInt(keys::IsTankLevel, 0) > 0 && GameManager::Instance && GameManager::Instance->currentLevel)
    if (auto* level = GameManager::Instance->currentLevel->GetComponent<TankLevelManager>()) level->OnPointReached();
  Destroy(&object());
}

}  // namespace sc
