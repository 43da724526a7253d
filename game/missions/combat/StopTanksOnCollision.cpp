/*
 * Sets isZoomed on the entering player's TankMovement, whose FixedUpdate then returns early, and
 * destroys its own object even if that component is absent.
 */
#include "game/missions/combat/StopTanksOnCollision.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/missions/combat/TankMovement.h"

namespace sc {

void StopTanksOnCollision::OnTriggerEnter(Collider& other) {
  if (!other.object().CompareTag("Player")) return;
  if (auto* movement = other.object().GetComponent<TankMovement>()) movement->isZoomed = true;
  Destroy(&object());
}

}  // namespace sc
