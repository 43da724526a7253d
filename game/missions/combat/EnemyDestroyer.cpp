#include "game/missions/combat/EnemyDestroyer.h"

#include "engine/physics/Collision.h"
#include "game/audio/AudioManager.h"
#include "game/missions/combat/EnemyHealth.h"

namespace sc {

void EnemyDestroyer::OnCollisionEnter(const Collision& collision) {
  // A shell that has burst does not burst again on the next contact.
  if (struck_) return;
  struck_ = true;
  if (collision.gameObject && collision.gameObject->CompareTag("Enemy")) {
    if (auto* health = collision.gameObject->GetComponent<EnemyHealth>()) health->TakeDamage();
  }
  if (movingShell) movingShell->SetActive(false);
  if (explosionParticles) explosionParticles->SetActive(true);
  if (AudioManager::Instance) {
    AudioManager::Instance->PlaySfx("FinalHit");
    AudioManager::Instance->PlaySfx("DestroyerSound");
  }
}

}  // namespace sc
