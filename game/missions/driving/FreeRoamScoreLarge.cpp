#include "game/missions/driving/FreeRoamScoreLarge.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"

namespace sc {

void FreeRoamScoreLarge::OnTriggerEnter(Collider& other) {
  // Several colliders touching in one step pay once.
  if (!other.object().CompareTag("Player") || hasEntered) return;
  hasEntered = true;
  if (GameManager::Instance) GameManager::Instance->OnFreeRoamCoin();
  Destroy(&object());
}

}  // namespace sc
