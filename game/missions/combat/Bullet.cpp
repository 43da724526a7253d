#include "game/missions/combat/Bullet.h"

#include "engine/core/Engine.h"

namespace sc {

void Bullet::Start() {
  if (obj) Destroy(obj.get(), destroyInterval);
}

void Bullet::LateUpdate() {
  // Per frame, not per second: the distance a shot covers depends on the frame rate.
  Transform* mover = transform().parent();
  if (mover) mover->Translate(math::Forward * bulletSpeed, Space::Self);
}

}  // namespace sc
