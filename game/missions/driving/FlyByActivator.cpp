/*
 * Reacts to the player's entry alone and keeps no state; nothing here switches the set piece off
 * again.
 */
#include "game/missions/driving/FlyByActivator.h"

#include "engine/physics/Collider.h"
#include "game/audio/AudioManager.h"

namespace sc {

void FlyByActivator::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  if (flybyOBJ) flybyOBJ->SetActive(true);
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx("FlyBy");
}

}  // namespace sc
