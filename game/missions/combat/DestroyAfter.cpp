#include "game/missions/combat/DestroyAfter.h"

#include "engine/core/SceneObject.h"
#include "game/missions/combat/EffectPool.h"

namespace sc {

void DestroyAfter::Start() {
  started_ = true;
  Arm();
}

void DestroyAfter::OnEnable() {
  if (started_) Arm();
}

void DestroyAfter::Arm() {
  // On a child of the effect it removes the whole effect; placed on a root it
  // removes its own object, so an effect never outlives its interval.
  Transform* parent = transform().parent();
  EffectPool::Retire(parent ? &parent->object() : &object(), interval);
}

}  // namespace sc
