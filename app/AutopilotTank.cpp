/*
 * Answers from components alone, so an object without them gives false or null.
 */
#include "app/AutopilotTank.h"

#include "engine/core/SceneObject.h"
#include "game/missions/combat/TankMovement.h"
#include "game/missions/combat/TankShoot.h"

namespace sc::app::tank {

bool MovedByPosition(const SceneObject& vehicle) { return vehicle.GetComponent<TankMovement>() != nullptr; }

const Transform* LineOfFire(const SceneObject& player) {
  const TankShoot* gun = player.GetComponent<TankShoot>();
  // A gun without a shoot point counts as no gun; the result is borrowed from that point's object.
  if (!gun || !gun->shootPoint) return nullptr;
  return &gun->shootPoint->transform();
}

}  // namespace sc::app::tank
