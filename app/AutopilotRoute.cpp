#include "app/AutopilotRoute.h"

#include <algorithm>
#include <cmath>

namespace sc::app {
namespace {

Vec2 Ground(Vec3 v) { return {v.x, v.z}; }

// Distance looked ahead along the route: far enough at speed that the car starts
// turning before the corner, near enough at a crawl that it does not cut it.
float LookAhead(float speed) { return 6.0f + std::fabs(speed) * 0.7f; }

// How far ahead corners count for slowing down: room to brake from the speed.
float BrakingRange(float speed) { return 10.0f + std::fabs(speed) * 2.0f; }

// A car brakes at about this rate (m/s^2) without skidding.
constexpr float kComfortBrake = 3.5f;

}  // namespace

void RouteFollower::SetRoute(Vec3 start, const std::vector<Vec3>& waypoints) {
  points_.clear();
  points_.push_back(Ground(start));
  for (const Vec3& w : waypoints) {
    Vec2 p = Ground(w);
    // Two waypoints on the same spot make a segment without a direction.
    if (glm::length(p - points_.back()) > 0.01f) points_.push_back(p);
  }
  segment_ = 0;
  stuckFor_ = 0;
  backUpLeft_ = 0;
  retries_ = 0;
}

float RouteFollower::SignedAngleTo(Vec3 forward, Vec3 toTarget) {
  Vec2 f = Ground(forward), d = Ground(toTarget);
  if (glm::length(f) < 1e-5f || glm::length(d) < 1e-5f) return 0;
  // +X is to the right of +Z: the cross product's sign says which side.
  float cross = f.y * d.x - f.x * d.y;
  float dot = f.x * d.x + f.y * d.y;
  return std::atan2(cross, dot) * math::Rad2Deg;
}

RouteFollower::Projection RouteFollower::Project(Vec2 p) const {
  Projection best{segment_, 0, points_[segment_]};
  float bestDist = 1e30f;
  // Only this stretch and the next few: a route that passes near itself must not
  // pull the car back to a part it has already driven.
  size_t last = std::min(segment_ + 3, points_.size() - 2);
  for (size_t i = segment_; i <= last; ++i) {
    Vec2 a = points_[i], b = points_[i + 1];
    Vec2 ab = b - a;
    float t = math::Clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab));
    Vec2 q = a + ab * t;
    float d = glm::length(p - q);
    if (d < bestDist - 0.01f) {
      bestDist = d;
      best = {i, t, q};
    }
  }
  return best;
}

Vec2 RouteFollower::PointAhead(const Projection& from, float distance) const {
  Vec2 at = from.point;
  for (size_t i = from.segment; i + 1 < points_.size(); ++i) {
    Vec2 end = points_[i + 1];
    float left = glm::length(end - at);
    if (left >= distance) return at + (end - at) * (distance / std::max(left, 1e-5f));
    distance -= left;
    at = end;
  }
  return points_.back();
}

float RouteFollower::RemainingFrom(const Projection& from) const {
  float d = glm::length(points_[from.segment + 1] - from.point);
  for (size_t i = from.segment + 1; i + 1 < points_.size(); ++i) d += glm::length(points_[i + 1] - points_[i]);
  return d;
}

float RouteFollower::SpeedFor(const Projection& from, float speed) const {
  float target = maxSpeed;
  // Slow for every corner within braking range, by how sharp it is.
  float along = glm::length(points_[from.segment + 1] - from.point);
  float range = BrakingRange(speed);
  for (size_t k = from.segment + 1; k + 1 < points_.size() && along < range; ++k) {
    Vec2 in = points_[k] - points_[k - 1];
    Vec2 out = points_[k + 1] - points_[k];
    float turn = std::fabs(SignedAngleTo({in.x, 0, in.y}, {out.x, 0, out.y}));
    float corner = math::Lerp(maxSpeed, cornerSpeed, math::Clamp01(turn / 90.0f));
    // The farther the corner, the more speed may be shed on the way.
    float reachable = std::sqrt(corner * corner + 2 * kComfortBrake * along);
    target = std::min(target, reachable);
    along += glm::length(out);
  }
  // And come to a stop at the finish.
  target = std::min(target, std::sqrt(2 * kComfortBrake * std::max(0.0f, RemainingFrom(from) - arriveRadius * 0.5f)));
  return target;
}

DriveInput RouteFollower::Update(Vec3 position, Vec3 forward, float speed, float dt) {
  DriveInput in;
  if (!hasRoute()) return in;
  Vec2 p = Ground(position);
  Projection at = Project(p);
  if (at.segment != segment_) {
    segment_ = at.segment;
    retries_ = 0;  // a new stretch: earlier trouble is behind us
  }
  // Passed the end of a segment: the next one takes over.
  if (at.t >= 1.0f && segment_ + 2 < points_.size()) {
    ++segment_;
    at = Project(p);
  }

  if (glm::length(points_.back() - p) <= arriveRadius) {
    in.arrived = true;
    // Brake while still rolling, softer as it slows, then let it roll out: the
    // speed is read a little late, and a pedal held at a standstill reverses.
    in.throttle = speed > 0.8f ? -math::Clamp(speed / 4.0f, 0.25f, 1.0f) : 0.0f;
    return in;
  }

  Vec2 aim = PointAhead(at, LookAhead(speed));
  float angle = SignedAngleTo(forward, {aim.x - p.x, 0, aim.y - p.y});

  if (backUpLeft_ > 0) {
    backUpLeft_ -= dt;
    return BackingUp();
  }

  in.steer = math::Clamp(angle / fullLockAngle, -1, 1);
  float target = SpeedFor(at, speed);
  // A point far off the nose: creep round it instead of flying past.
  if (std::fabs(angle) > 60) target = std::min(target, cornerSpeed * 0.8f);
  in.throttle = math::Clamp((target - speed) * 0.5f, -1, 1);
  if (in.throttle > 0) in.throttle = std::max(in.throttle, 0.25f);

  // Stuck: the pedal is down and the car does not move (a wall, a ditch, a tree).
  if (in.throttle > 0.2f && std::fabs(speed) < 0.5f)
    stuckFor_ += dt;
  else
    stuckFor_ = std::max(0.0f, stuckFor_ - dt);
  if (stuckFor_ >= stuckAfter) {
    stuckFor_ = 0;
    backUpLeft_ = backUpFor;
    // Reversing with the wheels turned away swings the nose toward the route.
    backUpSteer_ = angle >= 0 ? -1.0f : 1.0f;
    ++retries_;
    return BackingUp();
  }
  return in;
}

DriveInput RouteFollower::BackingUp() const {
  DriveInput in;
  in.steer = backUpSteer_;
  in.throttle = -1;
  return in;
}

void RouteFollower::TookReset() {
  retries_ = 0;
  stuckFor_ = 0;
  backUpLeft_ = 0;
}

}  // namespace sc::app
