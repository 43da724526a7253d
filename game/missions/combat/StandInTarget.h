#pragma once
// Stand-in enemy for the tank and anti-aircraft levels until the enemy behaviour
// and damage model replace it: it takes hits and, at 0 hit points, raises its
// on-destroyed hook once (bound to the level's EnemyDown) and leaves an explosion.
#include "engine/core/Component.h"
#include "engine/core/Hook.h"

namespace sc {

class StandInTarget : public Behaviour {
 public:
  float hitPoints = 1;
  Hook<> onEnemyDestroyed;

  void Hit(float damage);
  bool destroyed() const { return destroyed_; }

 private:
  bool destroyed_ = false;
};

}  // namespace sc
