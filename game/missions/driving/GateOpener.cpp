/*
 * Handles entry and stay with one method, which does nothing when rollBar is unset or has no
 * TweenAnimation.
 */
#include "game/missions/driving/GateOpener.h"

#include "engine/physics/Collider.h"
#include "kits/tween/TweenAnimation.h"

namespace sc {

void GateOpener::Open(Collider& other) {
  if (!other.object().CompareTag("Player") || !rollBar) return;
  if (auto* tween = rollBar->GetComponent<TweenAnimation>()) {
    tween->SetEnabled(true);
    tween->Play();
  }
}

}  // namespace sc
