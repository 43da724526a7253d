/*
 * Subtracts damage until no hit points remain, then plays the sound, raises the hook and destroys
 * the object.
 */
#include "game/missions/combat/StandInTarget.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/audio/AudioManager.h"

namespace sc {

void StandInTarget::Hit(float damage) {
  if (destroyed_) return;
  hitPoints -= damage;
  if (AudioManager::Instance) AudioManager::Instance->PlayImpactSounds();
  if (hitPoints > 0) return;
  // Set before the hook runs, so a Hit made by a listener returns at once.
  destroyed_ = true;
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx("PlaneDown");
  onEnemyDestroyed.Invoke();
  Destroy(&object());
}

}  // namespace sc
