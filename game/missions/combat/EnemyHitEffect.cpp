/*
 * Compares the enemy's hit points with the previous frame's to trigger sparks and smoke.
 */
#include "game/missions/combat/EnemyHitEffect.h"

#include "game/missions/combat/EnemyHealth.h"

namespace sc {

void EnemyHitEffect::Start() {
  if (!enemy) enemy = GetComponent<EnemyHealth>();
  if (enemy) last_ = start_ = enemy->health;
}

void EnemyHitEffect::LateUpdate() {
  if (!enemy) return;
  const int now = enemy->health;
  if (now < last_ && sparks) sparks->Play();
  last_ = now;
  // Strictly below the share: from 100 at 0.5, smoke starts at 49, not 50.
  if (smoke && !smoke->isPlaying() && start_ > 0 && static_cast<float>(now) < smokeBelow * static_cast<float>(start_))
    smoke->Play();
}

}  // namespace sc
