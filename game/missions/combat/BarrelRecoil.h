#pragma once
// The visible kick of the tank's barrel: on a shot the barrel slides back along
// its own axis and eases forward again over `recoverTime`. It sits on the barrel
// and watches the tank gun's reload countdown (TankShoot::shootTimer is set to
// shootInterval by every shot), so the gun itself knows nothing of it. The body's
// recoil push does nothing while the gun view has the tank frozen; this does.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace sc {

class TankShoot;

class BarrelRecoil : public Behaviour {
 public:
  Ref<TankShoot> gun;          // empty: the TankShoot of an ancestor, at start
  Vec3 restPosition{0, 0, 0};  // the barrel's local position at rest
  float kickDistance = 0.45f;  // metres back along the barrel at the shot
  float recoverTime = 0.35f;   // seconds back to rest

  void Start() override;
  void LateUpdate() override;

  // How far back the barrel is, 0..1, `sinceShot` seconds after a shot.
  float Kick(float sinceShot) const;
};

}  // namespace sc
