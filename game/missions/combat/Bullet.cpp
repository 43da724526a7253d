#include "game/missions/combat/Bullet.h"

#include "game/missions/combat/EffectPool.h"

namespace sc {

void Bullet::Start() {
  started_ = true;
  EffectPool::Retire(obj.get(), destroyInterval);
}

void Bullet::OnEnable() {
  // A pooled projectile flying again; its first flight is armed by Start.
  if (started_) EffectPool::Retire(obj.get(), destroyInterval);
}

void Bullet::LateUpdate() {
  // Per frame, not per second: the distance a shot covers depends on the frame rate.
  Transform* mover = transform().parent();
  if (mover) mover->Translate(math::Forward * bulletSpeed, Space::Self);
}

}  // namespace sc
