#pragma once
// The pilot's driving: follows a route of waypoints on the ground plane by looking
// ahead along it, slows for sharp corners and for the finish, and backs up and
// tries again when the vehicle stops moving while the pedal is down. It only turns
// the vehicle's pose into a steering and pedal input; the pilot feeds those to the
// vehicle through the input axes, like a player's keys.
#include <vector>

#include "engine/core/Math.h"

namespace sc::app {

struct DriveInput {
  float steer = 0;       // "Horizontal": -1 full left .. 1 full right
  float throttle = 0;    // "Vertical": 1 full gas, -1 full brake / reverse
  bool arrived = false;  // at the finish: braking to a stop
};

class RouteFollower {
 public:
  float maxSpeed = 16;         // m/s on a straight
  float cornerSpeed = 5;       // m/s through a right-angle corner
  float arriveRadius = 4;      // m from the finish counts as there
  float fullLockAngle = 35;    // degrees off the look-ahead point for full steering
  float stuckAfter = 2.0f;     // s with the pedal down and no motion
  float backUpFor = 1.5f;      // s of reversing per retry
  int retriesBeforeReset = 3;  // retries on one stretch before asking for a reset

  // A new route: the vehicle's start, then the waypoints in driving order.
  void SetRoute(Vec3 start, const std::vector<Vec3>& waypoints);
  bool hasRoute() const { return points_.size() >= 2; }

  // One frame: the vehicle's pose and signed forward speed (m/s), and the frame's
  // game time (0 while the game is paused).
  DriveInput Update(Vec3 position, Vec3 forward, float speed, float dt);

  // Segment of the route the vehicle is on (0 = start to first waypoint).
  size_t segment() const { return segment_; }
  // Retries on this stretch have not helped: a player would press the reset
  // button now. Cleared by TookReset().
  bool wantsReset() const { return retries_ >= retriesBeforeReset; }
  void TookReset();
  bool backingUp() const { return backUpLeft_ > 0; }

  // Heading from `forward` to `target` on the ground, degrees, positive to the right.
  static float SignedAngleTo(Vec3 forward, Vec3 toTarget);

 private:
  struct Projection {
    size_t segment;
    float t;     // 0..1 along the segment
    Vec2 point;  // closest point of the route
  };
  Projection Project(Vec2 p) const;
  Vec2 PointAhead(const Projection& from, float distance) const;
  float RemainingFrom(const Projection& from) const;
  float SpeedFor(const Projection& from, float speed) const;
  DriveInput BackingUp() const;

  std::vector<Vec2> points_;  // x, z
  size_t segment_ = 0;
  float stuckFor_ = 0;
  float backUpLeft_ = 0;
  float backUpSteer_ = 0;
  int retries_ = 0;
};

}  // namespace sc::app
