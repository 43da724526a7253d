#pragma once
// A camera track: waypoints in the track object's own space joined by straight
// segments. Positions along it are in track units: metres from the first
// waypoint. A looped track runs on from the last waypoint back to the first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sc {

class DollyTrack : public Behaviour {
 public:
  std::vector<Vec3> waypoints;  // local to this object
  bool looped = true;

  // Total length in track units (0 with fewer than two waypoints).
  float PathLength() const;
  // A position along the track brought into range: wrapped on a looped track,
  // clamped to the ends on an open one.
  float StandardizePosition(float distance) const;
  // World position and direction of travel at a distance along the track.
  Vec3 EvaluatePosition(float distance) const;
  Vec3 EvaluateTangent(float distance) const;

 private:
  // Segment index and the fraction along it for a standardized distance.
  bool Locate(float distance, int& segment, float& fraction) const;
  int SegmentCount() const;
  Vec3 Point(int index) const;  // local waypoint, wrapping on looped tracks
};

}  // namespace sc
