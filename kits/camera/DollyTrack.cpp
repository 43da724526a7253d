/*
 * Turns a distance along the track into a world position or direction. Both go through Locate,
 * which brings the distance into range and walks the segments to find the one that holds it.
 * Lengths are measured between local waypoints, so the object's own scale does not change them.
 */
#include "kits/camera/DollyTrack.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace sc {

int DollyTrack::SegmentCount() const {
  int n = static_cast<int>(waypoints.size());
  if (n < 2) return 0;
  return looped ? n : n - 1;
}

Vec3 DollyTrack::Point(int index) const {
  int n = static_cast<int>(waypoints.size());
  // The double modulo keeps the index in 0..n-1: with 4 waypoints, 4 gives 0 and -1 gives 3. It
  // needs at least one waypoint.
  return waypoints[static_cast<size_t>(((index % n) + n) % n)];
}

float DollyTrack::PathLength() const {
  float total = 0;
  for (int i = 0, n = SegmentCount(); i < n; ++i) total += glm::length(Point(i + 1) - Point(i));
  return total;
}

float DollyTrack::StandardizePosition(float distance) const {
  float length = PathLength();
  if (length <= 0 || !std::isfinite(distance)) return 0;
  return looped ? math::Repeat(distance, length) : math::Clamp(distance, 0, length);
}

bool DollyTrack::Locate(float distance, int& segment, float& fraction) const {
  int n = SegmentCount();
  if (n == 0) return false;
  float left = StandardizePosition(distance);
  for (int i = 0; i < n; ++i) {
    float len = glm::length(Point(i + 1) - Point(i));
    // On an open track with segments of 3 and 4, distance 5 leaves 2 after the first: segment 1,
    // fraction 0.5. The last segment takes whatever rounding leaves over.
    if (left <= len || i == n - 1) {
      segment = i;
      fraction = len > 0 ? math::Clamp01(left / len) : 0;
      return true;
    }
    left -= len;
  }
  return false;
}

Vec3 DollyTrack::EvaluatePosition(float distance) const {
  if (waypoints.empty()) return transform().position();
  int segment = 0;
  float fraction = 0;
  if (!Locate(distance, segment, fraction)) return transform().TransformPoint(waypoints.front());
  Vec3 local = glm::mix(Point(segment), Point(segment + 1), fraction);
  return transform().TransformPoint(local);
}

Vec3 DollyTrack::EvaluateTangent(float distance) const {
  int segment = 0;
  float fraction = 0;
  if (!Locate(distance, segment, fraction)) return transform().forward();
  Vec3 d = Point(segment + 1) - Point(segment);
  // Waypoints on the same spot give no direction to normalize.
  if (glm::length(d) < 1e-6f) return transform().forward();
  return glm::normalize(transform().TransformDirection(d));
}

}  // namespace sc
