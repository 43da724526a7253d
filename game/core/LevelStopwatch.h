#pragma once
// The driving time of the level being played: scaled seconds while the level
// timer runs (from the first frame of a delivery, from "GO" in a race) and the
// level is neither won nor lost. A pause (time scale 0) holds it. Free roam has
// no level timer, so its stopwatch stays at 0 and it keeps no best time.
#include "engine/core/Component.h"

namespace sc {

class LevelStopwatch : public Behaviour {
 public:
  float elapsed = 0;  // seconds

  void Update() override;
};

}  // namespace sc
