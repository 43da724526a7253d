#include "game/missions/combat/DamagingProjectile.h"

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/physics/Collision.h"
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
    if (SceneObject* fx = Instantiate(*explosionParticle, collision.contacts[0].point, Quat{1, 0, 0, 0}))
      Destroy(fx, 3.0f);
  }
}

}  // namespace sc
