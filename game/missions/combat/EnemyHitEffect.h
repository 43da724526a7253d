#pragma once
// What a player sees of the hits an enemy takes before it goes down: sparks burst
// on it in every frame it lost hit points, and once it is down to `smokeBelow` of
// the hit points it started with, it trails smoke. It only watches the enemy's
// EnemyHealth; the damage itself is all there.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace sc {

class EnemyHealth;

class EnemyHitEffect : public Behaviour {
 public:
  Ref<EnemyHealth> enemy;  // on this object when not set
  Ref<ParticleSystem> sparks;
  Ref<ParticleSystem> smoke;  // started once, stays on
  float smokeBelow = 0.5f;    // share of the starting hit points

  void Start() override;
  void LateUpdate() override;

 private:
  int last_ = 0;
  int start_ = 0;
};

}  // namespace sc
