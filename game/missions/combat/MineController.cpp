#include "game/missions/combat/MineController.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioManager.h"
#include "game/missions/combat/OnMineCollision.h"

namespace sc {

void MineController::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  // Every collider of a vehicle reports its own entry; the mine goes off once.
  if (fired_) return;
  fired_ = true;
  if (explosionParticle) {
    explosionParticle->SetActive(true);
    if (auto* ps = explosionParticle->GetComponent<ParticleSystem>()) ps->Play();
  }
  // A vehicle without the mine-hit component only sees and hears the blast.
  // The component may sit on the vehicle above the part whose collider entered.
  if (auto* hitVehicle = other.object().GetComponentInParent<OnMineCollision>()) hitVehicle->OnMineHit();
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx("MineExplosion");
  Destroy(&object(), 1.4f);
}

}  // namespace sc
