#pragma once
// Moves its object along a dolly track at a signed speed in track units per
// second (negative runs backwards). On a looped track the cart goes round and
// round; on an open one it stops at the ends. A camera riding the cart is placed
// by the cart each frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace sc {

class DollyTrack;

class DollyCart : public Behaviour {
 public:
  Ref<DollyTrack> path;
  float speed = 0;     // track units per second
  float position = 0;  // track units from the first waypoint
  bool alignToPath = true;

  // Puts the cart at `position` on the track now.
  void SetCartPosition(float distance);

  void Start() override;
  void Update() override;
};

}  // namespace sc
