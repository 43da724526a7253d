#include "game/missions/combat/EnemyHealth.h"

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "game/audio/AudioManager.h"

// The aircraft's own gun marks an enemy as an aircraft: its carrier object (the
// flight path it rides on) goes with it when it is shot down.
#include "game/missions/combat/AircraftFire.h"
#include "game/missions/combat/EffectPool.h"

namespace sc {

void EnemyHealth::Start() {
  if (HealthBarFill) {
    maxHealth = health;
    HealthBarFill->SetFillAmount(1);
  }
}

void EnemyHealth::TakeDamage() {
  // Deactivation hides the enemy from rays and collisions at once, but two hits
  // found in the same frame (a ray cast before the first hit landed) must not
  // report it twice.
  if (destroyed_) return;
  health -= damageAmount;
  if (AudioManager::Instance) AudioManager::Instance->PlayImpactSounds();
  if (HealthBarFill) UpdateHealthBar();
  if (health > 0) return;

  destroyed_ = true;
  if (navMarker) navMarker->SetActive(false);
  onEnemyDestroyed.Invoke();
  object().SetActive(false);
  // Same sound for tanks and aircraft.
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx("PlaneDown");
  if (destroyedTank) {
    Vec3 at = transform().position();
    at.y -= 0.6f;
    if (SceneObject* wreck = EffectPool::Spawn(destroyedTank, at, transform().rotation()))
      EffectPool::Retire(wreck, 2.5f);
  }
  if (object().GetComponentInParent<AircraftFire>()) {
    if (Transform* carrier = transform().parent()) carrier->object().SetActive(false);
  }
}

void EnemyHealth::UpdateHealthBar() {
  if (!HealthBarFill) return;
  // Full for the first tenth of the damage, then linear down to empty at 0 hit
  // points; the image clamps the values above 1. A bar with no starting hit points
  // reads empty rather than dividing by zero.
  float full = static_cast<float>(maxHealth) * 0.9f;
  HealthBarFill->SetFillAmount(full > 0 ? static_cast<float>(health) / full : 0.0f);
}

}  // namespace sc
