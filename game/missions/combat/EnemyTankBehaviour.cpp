#include "game/missions/combat/EnemyTankBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "game/missions/combat/EffectPool.h"

namespace sc {

void EnemyTankBehaviour::Start() {
  cooldown = shootInterval;
  // It turns once, when it comes in, and never again.
  if (playerLocation) transform().LookAt(playerLocation->transform().position());
}

void EnemyTankBehaviour::Update() {
  cooldown -= Time::deltaTime();
  if (cooldown >= 0) return;
  if (bullet && shootPoint)
    EffectPool::Spawn(bullet, shootPoint->transform().position(), shootPoint->transform().rotation());
  Fire("Player");
  cooldown = shootInterval;
}

void EnemyTankBehaviour::Fire(const std::string& enemyTag) {
  // The aim ray only shows where the shell is going; the shell does the damage.
  if (!playerLocation) return;
  Vec3 from = transform().position();
  if (!Physics::Raycast(from, playerLocation->transform().position() - from, hit, rayDistance)) return;
  if (!hit.collider || !hit.collider->object().CompareTag(enemyTag)) return;
  Log::Info("Player Hit");
  if (explosionParticle) {
    // Removed like the ground enemy's impact, so a long level does not pile up
    // one finished effect per shot.
    if (SceneObject* fx = EffectPool::Spawn(explosionParticle, hit.point, Quat{1, 0, 0, 0}))
      EffectPool::Retire(fx, 2.0f);
  }
}

}  // namespace sc
