#include "game/missions/combat/AircraftFire.h"

#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace sc {

void AircraftFire::Start() { shootInterval = static_cast<float>(Random::Range(7, 11)); }

void AircraftFire::Update() {
  shootTimer += Time::deltaTime();
  if (shootTimer > shootInterval) Fire();
}

void AircraftFire::Fire() {
  if (playerLocation) transform().LookAt(playerLocation->transform().position());
  if (bullets && shootPoint)
    Instantiate(bullets, shootPoint->transform().position(), shootPoint->transform().rotation());
  shootTimer = 0;
}

}  // namespace sc
