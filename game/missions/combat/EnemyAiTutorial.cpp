#include "game/missions/combat/EnemyAiTutorial.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/missions/combat/EffectPool.h"
#include "game/missions/combat/PlayerHealth.h"

namespace sc {

void EnemyAiTutorial::Awake() {
  agent = GetComponent<NavMeshAgent>();
  rb = GetComponent<Rigidbody>();
}

void EnemyAiTutorial::Start() {
  // A whole number of seconds, 7 to 10.
  timeBetweenAttacks = static_cast<float>(Random::Range(7, 11));
  if (GameManager::Instance) player = GameManager::Instance->player;
}

void EnemyAiTutorial::Update() {
  bool previouslyDetected = playerDetected;
  bool inSight = DetectEnemy();
  if (previouslyDetected && inSight) {
    if (GameManager::Instance && GameManager::Instance->tankTrackSpinner)
      GameManager::Instance->tankTrackSpinner->SetActive(false);
    AttackPlayer();
  }
  if (!previouslyDetected && !inSight) ChasePlayer();
  // Once seen, the enemy stands and attacks every frame for the rest of its life,
  // whether or not the player is still in range.
  if (playerDetected) {
    if (rb) rb->SetKinematic(true);
    AttackPlayer();
  }
}

bool EnemyAiTutorial::DetectEnemy() {
  Physics::OverlapSphere(transform().position(), sightRange, seen_, whatIsPlayer);
  for (Collider* c : seen_) {
    // The player's colliders sit on parts of the vehicle: its topmost object
    // carries the tag.
    if (c->transform().root().object().CompareTag("Player")) {
      playerDetected = true;
      return true;
    }
  }
  return false;
}

void EnemyAiTutorial::ChasePlayer() {
  if (GameManager::Instance && GameManager::Instance->tankTrackSpinner)
    GameManager::Instance->tankTrackSpinner->SetActive(true);
  if (agent && player) agent->SetDestination(player->transform().position());
  Patroling();
}

void EnemyAiTutorial::Patroling() {
  if (!walkPointSet) SearchWalkPoint();
  // A found walk point replaces the chase destination of this frame, so the enemy
  // heads for the player only in frames where no walk point could be found.
  if (walkPointSet && agent) agent->SetDestination(walkPoint);
  if (walkPointSet && glm::length(transform().position() - walkPoint) < 1.0f) walkPointSet = false;
}

void EnemyAiTutorial::SearchWalkPoint() {
  float dz = Random::Range(-walkPointRange, walkPointRange);
  float dx = Random::Range(-walkPointRange, walkPointRange);
  Vec3 p = transform().position();
  Vec3 candidate{p.x + dx, p.y, p.z + dz};
  // Only a point with ground under it: otherwise try again next frame.
  if (Physics::Raycast(candidate, -transform().up(), 2.0f, whatIsGround)) {
    walkPoint = candidate;
    walkPointSet = true;
  }
}

void EnemyAiTutorial::AttackPlayer() {
  if (agent) agent->SetDestination(transform().position());
  if (player) transform().LookAt(player->transform().position());
  if (alreadyAttacked) return;
  if (projectile && shootPoint)
    EffectPool::Spawn(projectile, shootPoint->transform().position(), shootPoint->transform().rotation());
  Fire("Player");
  alreadyAttacked = true;
  Invoke([this] { ResetAttack(); }, timeBetweenAttacks);
}

void EnemyAiTutorial::Fire(const std::string& enemyTag) {
  if (!shootPoint) return;
  const Transform& muzzle = shootPoint->transform();
  if (!Physics::Raycast(muzzle.position(), muzzle.forward(), hit, rayDistance)) return;
  if (!hit.collider || !hit.collider->object().CompareTag(enemyTag)) return;
  Log::Info("{}", hit.collider->object().name());
  if (explosionParticle) {
    if (SceneObject* fx = EffectPool::Spawn(explosionParticle, hit.point, Quat{1, 0, 0, 0}))
      EffectPool::Retire(fx, 2.0f);
  }
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx("TankShoot");
  // A "Player" collider without health shows the hit and takes no damage.
  if (auto* health = hit.collider->object().GetComponent<PlayerHealth>()) health->TakeDamage(damageAmount);
}

void EnemyAiTutorial::TakeDamage(int damage) {
  health -= static_cast<float>(damage);
  if (health <= 0) Invoke([this] { DestroyEnemy(); }, 0.5f);
}

void EnemyAiTutorial::DestroyEnemy() { Destroy(&object()); }

}  // namespace sc
