#pragma once
// A driving level's way from the start to the finish along the roads, as the
// driving HUD's map draws it and the wrong-way warning reads it: the path's
// ground points in driving order, the path point where each checkpoint of a
// delivery stands, and how far along it the player's vehicle has come. The path
// falls into legs, one to each checkpoint and the last to the finish; the leg
// of the checkpoint to reach next is the one the vehicle is followed on, so a
// road driven out and back again never mixes up the two ways.
//
// The level builder puts it on the level object; `Active()` finds the running
// level's. A race's path is its lap (one leg), free roam's is empty.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class CheckPointSystem;
class FreeRoamManager;

class DrivingRoute : public Behaviour {
 public:
  Ref<CheckPointSystem> checkpoints;        // a delivery's: which leg is next
  std::vector<Ref<SceneObject>> opponents;  // a race's computer-driven vehicles
  Ref<FreeRoamManager> freeRoam;            // free roam's coin

  // The path (ground x, z in metres) and the path point of each checkpoint
  // (ascending, clamped into the path). Keeps the vehicle's place at the start.
  void SetPath(std::vector<Vec2> points, std::vector<size_t> checkpointPoints);
  const std::vector<Vec2>& path() const { return path_; }
  const std::vector<size_t>& checkpointAt() const { return checkpointAt_; }

  // The leg being driven: the index of the checkpoint to reach next, the number
  // of checkpoints once they are all passed (the finish is next).
  size_t NextLeg() const;
  // The first and last path points of leg `k`.
  std::pair<size_t, size_t> Leg(size_t k) const;
  // Follows a vehicle at `p` along the leg being driven: the segment it is on
  // moves on from the one of the last call (a lap passing its own start does not
  // jump to the finish), and is looked for over the whole leg once it is far off.
  void Track(Vec2 p);
  // The segment (from path point i to i + 1) the vehicle was last found on.
  size_t segment() const { return segment_; }
  // The path point `metres` along the path ahead of `p`'s place on the tracked
  // segment, at most the end of the leg being driven.
  Vec2 PointAhead(Vec2 p, float metres) const;
  // Metres along the path from `p`'s place on the tracked segment to the end of
  // the leg being driven.
  float MetresToLegEnd(Vec2 p) const;

  void Update() override;  // tracks the player's vehicle
  // The route of the running level, if it has one.
  static DrivingRoute* Active();

 private:
  // Where `p` falls on segment `s`: 0 at its start, 1 at its end.
  float Along(size_t s, Vec2 p) const;

  std::vector<Vec2> path_;
  std::vector<size_t> checkpointAt_;
  std::vector<float> metres_;  // along the path to each point
  size_t segment_ = 0;
};

}  // namespace sc
