#pragma once
// The small round map of the driving HUD: the player's vehicle in the middle,
// pointing up, and the next checkpoint (or the finish) as a marker where it lies
// around the vehicle, `range` metres to the rim; farther goals sit on the rim in
// their direction. The distance to the goal is written under it. Hidden in levels
// with no goal (free roam).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

namespace sc {

class DrivingMinimap : public Behaviour {
 public:
  Ref<SceneObject> map;       // the disc; hidden without a goal
  Ref<RectTransform> marker;  // child of the disc
  Ref<Text> distanceText;     // "350 m"
  float radius = 95;          // reference pixels from the centre to the rim
  float range = 250;          // metres shown inside the rim

  void Update() override;
  // Marker offset (reference pixels, up = ahead) of a goal `toGoal` metres away
  // from a vehicle heading along `forward` (both flat on the ground).
  static Vec2 MarkerOffset(Vec3 toGoal, Vec3 forward, float radius, float range);
};

}  // namespace sc
