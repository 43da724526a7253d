#include "game/missions/combat/OnMineCollision.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"

namespace sc {

void OnMineCollision::Awake() { rb = GetComponent<Rigidbody>(); }

void OnMineCollision::OnMineHit() { StartCoroutine(MineHit()); }

Task OnMineCollision::MineHit() {
  co_await WaitForSeconds(0.1f);
  // Pinned: a kinematic body stops dead and ignores physics.
  if (rb) rb->SetKinematic(true);
  if (engineFire) {
    engineFire->SetActive(true);
    if (auto* ps = engineFire->GetComponent<ParticleSystem>()) ps->Play();
  }
  co_await WaitForSeconds(1.5f);
  // Released; the engine keeps burning.
  if (rb) rb->SetKinematic(false);
}

}  // namespace sc
