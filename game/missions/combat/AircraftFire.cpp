#include "game/missions/combat/AircraftFire.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "game/missions/combat/EffectPool.h"

namespace sc {

void AircraftFire::Start() {
  // A scene range given backwards draws from its lower end rather than from nothing.
  int hi = std::max(shortestInterval, longestInterval);
  shootInterval = static_cast<float>(Random::Range(shortestInterval, hi + 1));
}

void AircraftFire::Update() {
  shootTimer += Time::deltaTime();
  if (shootTimer > shootInterval) Fire();
}

void AircraftFire::Fire() {
  if (playerLocation) transform().LookAt(playerLocation->transform().position());
  if (bullets && shootPoint)
    EffectPool::Spawn(bullets, shootPoint->transform().position(), shootPoint->transform().rotation());
  shootTimer = 0;
}

}  // namespace sc
