/*
 * Schedules the text's removal, then moves it once by a fixed offset plus random jitter.
 */
#include "game/missions/combat/FloatingTextController.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace sc {

void FloatingTextController::Start() {
  Destroy(&object(), destroyTime);
  Transform& t = transform();
  t.SetLocalPosition(t.localPosition() + offset);
  // Drawn x first, then y, then z.
  float a = Random::Range(-randomIntensity.x, randomIntensity.x);
  float b = Random::Range(-randomIntensity.y, randomIntensity.y);
  float c = Random::Range(-randomIntensity.z, randomIntensity.z);
  // Added to the offset position: with the defaults, local y ends 2.6 to 3.4 above the spawn.
  t.SetLocalPosition(t.localPosition() + Vec3{a, b, c});
}

}  // namespace sc
