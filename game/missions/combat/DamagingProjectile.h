#pragma once
// An enemy projectile that damages the player on contact: the impact effect
// shows, the player's PlayerHealth loses damageAmount and a copy of the effect is
// left at the contact point for 3 s (from the EffectPool). The projectile itself
// is switched off by the player's health ("TankProjectile" tag) and removed by its
// Bullet's lifetime. Switched off, it is ready to fly again from the pool: it may
// strike once more and its impact effect is hidden until then.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class DamagingProjectile : public Behaviour {
 public:
  Ref<SceneObject> explosionParticle;  // the impact effect (spawned from a template)
  float damageAmount = 10;

  void OnCollisionEnter(const Collision& collision) override;
  void OnDisable() override;

 private:
  bool struck_ = false;  // one hit per projectile
};

}  // namespace sc
