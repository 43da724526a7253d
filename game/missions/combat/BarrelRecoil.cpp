#include "game/missions/combat/BarrelRecoil.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/missions/combat/TankShoot.h"

namespace sc {

void BarrelRecoil::Start() {
  if (!gun) gun = object().GetComponentInParent<TankShoot>();
}

float BarrelRecoil::Kick(float sinceShot) const {
  if (sinceShot < 0 || recoverTime <= 0 || sinceShot >= recoverTime) return 0;
  // Out at once, back with an ease: the slide slows as it reaches its rest.
  float left = 1 - sinceShot / recoverTime;
  return left * left;
}

void BarrelRecoil::LateUpdate() {
  if (!gun) return;
  // shootTimer runs down from shootInterval from the shot on; before the first
  // shot it is 0 or below, which reads as long after a shot.
  const float sinceShot = gun->shootTimer > 0 ? gun->shootInterval - gun->shootTimer : recoverTime;
  transform().SetLocalPosition(restPosition + Vec3(0, 0, -kickDistance * Kick(sinceShot)));
}

}  // namespace sc
