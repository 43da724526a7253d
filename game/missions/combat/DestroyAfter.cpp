#include "game/missions/combat/DestroyAfter.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace sc {

void DestroyAfter::Start() {
  // On a child of the effect it removes the whole effect; placed on a root it
  // removes its own object, so an effect never outlives its interval.
  Transform* parent = transform().parent();
  Destroy(parent ? &parent->object() : &object(), interval);
}

}  // namespace sc
