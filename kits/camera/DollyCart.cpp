#include "kits/camera/DollyCart.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "kits/camera/DollyTrack.h"

namespace sc {

void DollyCart::SetCartPosition(float distance) {
  // No track to ride (or an empty one): the cart stays where it is.
  if (!path || path->waypoints.empty()) return;
  position = path->StandardizePosition(distance);
  transform().SetPosition(path->EvaluatePosition(position));
  if (alignToPath) transform().SetRotation(math::LookRotation(path->EvaluateTangent(position)));
}

void DollyCart::Start() { SetCartPosition(position); }

void DollyCart::Update() {
  if (!std::isfinite(speed)) speed = 0;
  SetCartPosition(position + speed * Time::deltaTime());
}

}  // namespace sc
