#include "game/ui/ingame/DrivingMinimap.h"

#include <cmath>
#include <string>

#include "game/missions/driving/RouteGuide.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {

Vec2 DrivingMinimap::MarkerOffset(Vec3 toGoal, Vec3 forward, float radius, float range) {
  Vec2 f{forward.x, forward.z};
  const float fl = glm::length(f);
  if (fl < 1e-4f || range <= 0) return {0, 0};
  f /= fl;
  // The vehicle's right on the ground, so a goal to its right shows to the right.
  const Vec2 r{f.y, -f.x};
  const Vec2 d{toGoal.x, toGoal.z};
  Vec2 p{glm::dot(d, r), glm::dot(d, f)};
  p *= radius / range;
  const float len = glm::length(p);
  if (len > radius) p *= radius / len;
  return p;
}

void DrivingMinimap::Update() {
  CarController* car = VehicleSceneManager::activePlayerVehicle();
  const auto goal = RouteGuide::NextGoal();
  const bool show = goal && car && car->object().activeInHierarchy();
  if (map && map->activeSelf() != show) map->SetActive(show);
  if (!show) return;
  const Vec3 toGoal = *goal - car->transform().position();
  if (marker) marker->anchoredPosition = MarkerOffset(toGoal, car->transform().forward(), radius, range);
  if (distanceText) {
    const float metres = std::sqrt(toGoal.x * toGoal.x + toGoal.z * toGoal.z);
    distanceText->SetText(std::to_string(int(std::lround(metres))) + " m");
  }
}

}  // namespace sc
