#include "game/missions/combat/PooledBullet.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace sc {

void PooledBullet::LateUpdate() {
  Transform* tracer = transform().parent();
  inactiveInterval -= Time::deltaTime();
  if (inactiveInterval < 0) {
    // Back to the pool. The next flight starts from a fresh 4 s, whatever the
    // scene set for the first one.
    if (tracer) tracer->object().SetActive(false);
    inactiveInterval = 4;
  }
  if (tracer) tracer->Translate(math::Forward * bulletSpeed, Space::Self);
}

}  // namespace sc
