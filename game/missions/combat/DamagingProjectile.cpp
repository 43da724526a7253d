#include "game/missions/combat/DamagingProjectile.h"

#include "engine/core/Template.h"
#include "engine/physics/Collision.h"
#include "game/missions/combat/EffectPool.h"
#include "game/missions/combat/PlayerHealth.h"

namespace sc {

void DamagingProjectile::OnCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
  // A shell that touches the player over two physics steps hits once.
  if (struck_) return;
  struck_ = true;
  if (explosionParticle) explosionParticle->SetActive(true);
  // A "Player" object without health takes no damage.
  if (auto* health = collision.gameObject->GetComponent<PlayerHealth>()) health->TakeDamage(damageAmount);
  if (explosionParticle && collision.contactCount() > 0) {
    // The copy stays where the shell struck after the shell itself is gone.
    const Template* burst = Templates::Get(explosionParticle->templateName());
    if (SceneObject* fx = EffectPool::Spawn(burst, collision.contacts[0].point, Quat{1, 0, 0, 0}))
      EffectPool::Retire(fx, 3.0f);
  }
}

void DamagingProjectile::OnDisable() {
  // The shell is switched off while its own effect is in the middle of switching
  // off, so the effect only loses its own flag here and stays hidden on the next
  // flight until that one strikes. An effect elsewhere in the scene is left as it is.
  struck_ = false;
  if (explosionParticle && explosionParticle->transform().IsChildOf(transform())) explosionParticle->SetActive(false);
}

}  // namespace sc
