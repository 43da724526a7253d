#include "game/components/Cinetouch.h"

#include "engine/core/Time.h"

namespace sc {

void Cinetouch::Update() {
  if (!cineCam || !touchField) return;
  const float dt = Time::deltaTime();
  // The horizontal axis is in degrees; the vertical one spans only 0..1, so it
  // gets no factor of 200.
  cineCam->xAxis.Add(touchField->TouchDist.x * 200 * SenstivityX * dt);
  cineCam->yAxis.Add(touchField->TouchDist.y * SenstivityY * dt);
}

}  // namespace sc
