#pragma once
// An enemy projectile that damages the player on contact: the impact effect
// shows, the player's PlayerHealth loses damageAmount and a copy of the effect is
// left at the contact point for 3 s. The projectile itself is removed by the
// player's health ("TankProjectile" tag) or by its Bullet's lifetime.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class DamagingProjectile : public Behaviour {
 public:
  Ref<SceneObject> explosionParticle;  // the impact effect (spawned from a template)
  float damageAmount = 10;

  void OnCollisionEnter(const Collision& collision) override;

 private:
  bool struck_ = false;  // one hit per projectile
};

}  // namespace sc
