/*
 * Measures a vehicle's progress along a polyline of ground points. SetPath stores the points with
 * their running distances, and Update feeds the active vehicle's position to Track, which keeps
 * the nearest segment of the current leg in segment_. PointAhead and MetresToLegEnd start from
 * that segment, so their answers rely on Track having followed the vehicle.
 */
#include "game/ui/ingame/DrivingRoute.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/missions/driving/CheckPointSystem.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {
namespace {
// Segments looked at behind and ahead of the last one (8 m apart: 30 m back,
// 240 m on), and the distance off them beyond which the whole leg is searched.
constexpr size_t kBack = 4, kAhead = 30;
constexpr float kLostMetres = 40;

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // Clamped to the segment's ends; a segment of zero length counts as its start point, which
  // avoids dividing by zero.
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + ab * t);
}
}  // namespace

void DrivingRoute::SetPath(std::vector<Vec2> points, std::vector<size_t> checkpointPoints) {
  path_ = std::move(points);
  checkpointAt_ = std::move(checkpointPoints);
  const size_t last = path_.empty() ? 0 : path_.size() - 1;
  size_t floor = 0;
  // Each index is raised to at least the one before it: on 10 points, 5, 3, 99 become 5, 5, 9.
  for (size_t& i : checkpointAt_) floor = i = std::clamp(i, floor, last);
  metres_.assign(path_.size(), 0);
  for (size_t i = 1; i < path_.size(); ++i) metres_[i] = metres_[i - 1] + glm::distance(path_[i - 1], path_[i]);
  segment_ = 0;
}

size_t DrivingRoute::NextLeg() const {
  const size_t n = checkpointAt_.size();
  if (!checkpoints) return n;
  // A stored index out of range is never used as one: past the end is the finish.
  return size_t(std::clamp(checkpoints->currentIndex, 0, int(n)));
}

std::pair<size_t, size_t> DrivingRoute::Leg(size_t k) const {
  const size_t n = checkpointAt_.size();
  const size_t last = path_.empty() ? 0 : path_.size() - 1;
  k = std::min(k, n);
  // Neighbouring legs share a point: checkpoints at 10 and 25 on 41 points give legs 0-10, 10-25
  // and 25-40.
  return {k == 0 ? 0 : checkpointAt_[k - 1], k < n ? checkpointAt_[k] : last};
}

float DrivingRoute::Along(size_t s, Vec2 p) const {
  if (s + 1 >= path_.size()) return 0;
  const Vec2 a = path_[s], ab = path_[s + 1] - a;
  const float len2 = glm::dot(ab, ab);
  return len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
}

void DrivingRoute::Track(Vec2 p) {
  if (path_.size() < 2) return;
  const auto [begin, end] = Leg(NextLeg());
  // Segments of the leg: begin .. end - 1 (a leg of one point keeps its first).
  const size_t lastSeg = std::max(begin, end == 0 ? 0 : end - 1);
  // Once a checkpoint is passed, this pulls the old segment into the new leg.
  segment_ = std::clamp(segment_, begin, lastSeg);
  auto nearest = [&](size_t from, size_t to, float& best) {
    // Stays on the current segment if none in the range beats `best`.
    size_t at = segment_;
    for (size_t s = from; s <= to && s + 1 < path_.size(); ++s)
      if (const float d = SegmentDistance(p, path_[s], path_[s + 1]); d < best) best = d, at = s;
    return at;
  };
  float best = 1e9f;
  // Comparing before subtracting keeps the unsigned index from wrapping below zero: with begin 10,
  // segment 12 searches from 10 and segment 20 from 16.
  size_t at = nearest(segment_ > begin + kBack ? segment_ - kBack : begin, std::min(lastSeg, segment_ + kAhead), best);
  if (best > kLostMetres) {
    best = 1e9f;
    at = nearest(begin, lastSeg, best);
  }
  segment_ = at;
}

Vec2 DrivingRoute::PointAhead(Vec2 p, float metres) const {
  if (path_.empty()) return p;
  if (path_.size() == 1) return path_[0];
  const size_t end = Leg(NextLeg()).second;
  const size_t s = std::min(segment_, path_.size() - 2);
  // Distance from the path's start to the wanted point: halfway between points at 80 m and 88 m,
  // 30 m ahead is 114 m. With points at 112 m and 120 m around it, t below is 0.25.
  const float want = metres_[s] + Along(s, p) * (metres_[s + 1] - metres_[s]) + metres;
  if (want >= metres_[end]) return path_[end];
  size_t i = s;
  while (i + 1 < end && metres_[i + 1] < want) ++i;
  const float len = metres_[i + 1] - metres_[i];
  const float t = len > 0 ? (want - metres_[i]) / len : 0.0f;
  return path_[i] + (path_[i + 1] - path_[i]) * std::clamp(t, 0.0f, 1.0f);
}

float DrivingRoute::MetresToLegEnd(Vec2 p) const {
  if (path_.size() < 2) return 0;
  const size_t end = Leg(NextLeg()).second;
  const size_t s = std::min(segment_, path_.size() - 2);
  const float at = metres_[s] + Along(s, p) * (metres_[s + 1] - metres_[s]);
  // Held at zero for a place beyond the leg's end.
  return std::max(0.0f, metres_[end] - at);
}

void DrivingRoute::Update() {
  CarController* car = VehicleSceneManager::activePlayerVehicle();
  if (!car) return;
  const Vec3 p = car->transform().position();
  Track({p.x, p.z});
}

DrivingRoute* DrivingRoute::Active() {
  GameManager* gm = GameManager::Instance.get();
  SceneObject* level = gm ? gm->currentLevel.get() : nullptr;
  // A level that is loaded but hidden counts as having no route.
  if (!level || !level->activeInHierarchy()) return nullptr;
  return level->GetComponent<DrivingRoute>();
}

}  // namespace sc
