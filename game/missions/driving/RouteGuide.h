#pragma once
// Where the player should be heading in a delivery or race: the checkpoint to
// reach next on the active level's route, else the level's finish zone (the
// delivery finish or the race's line). Free roam and the gun modes have none.
// The driving HUD's map and its wrong-way warning read this.
#include <optional>

#include "engine/core/Math.h"

namespace sc {

class RouteGuide {
 public:
  // World position of the next goal of the active level, if it has one.
  static std::optional<Vec3> NextGoal();
};

}  // namespace sc
