#include "game/ui/ingame/WrongWayWarning.h"

#include "engine/core/Time.h"
#include "game/missions/driving/RouteGuide.h"
#include "game/ui/ingame/DrivingRoute.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {

bool WrongWayWarning::Step(bool away, bool towards, float dt) {
  awayFor_ = away ? awayFor_ + dt : 0;
  towardsFor_ = towards ? towardsFor_ + dt : 0;
  if (!shown_ && awayFor_ >= showAfter) shown_ = true;
  if (shown_ && towardsFor_ >= hideAfter) shown_ = false;
  return shown_;
}

std::optional<float> WrongWayWarning::WayCos(const DrivingRoute* route, Vec3 at, Vec3 forward, Vec3 goal,
                                             float lookAhead) {
  // Along the route when the level has one: the way a little ahead on the road
  // is where to go, though the checkpoint itself may lie behind a bend (a
  // hairpin, a lap curving back towards its line).
  Vec3 toward = goal;
  if (route && route->path().size() >= 2) {
    const Vec2 ahead = route->PointAhead({at.x, at.z}, lookAhead);
    toward = {ahead.x, at.y, ahead.y};
  }
  Vec3 to = toward - at;
  to.y = forward.y = 0;
  if (glm::length(to) < 1e-3f || glm::length(forward) < 1e-3f) return std::nullopt;
  return glm::dot(glm::normalize(to), glm::normalize(forward));
}

void WrongWayWarning::Update() {
  CarController* car = VehicleSceneManager::activePlayerVehicle();
  const auto goal = RouteGuide::NextGoal();
  bool away = false, towards = false;
  if (car && goal && car->object().activeInHierarchy()) {
    const auto c =
        WayCos(DrivingRoute::Active(), car->transform().position(), car->transform().forward(), *goal, lookAhead);
    if (c) {
      away = car->forwardSpeed() > minSpeed && *c < awayCos;
      towards = *c > 0;
    }
  } else {
    // No goal (the level is over, free roam): nothing to warn about, at once.
    shown_ = false;
    awayFor_ = 0;
  }
  // Scaled time: a paused game neither raises nor clears the warning.
  const bool show = Step(away, towards, Time::deltaTime());
  if (warning && warning->activeSelf() != show) warning->SetActive(show);
}

}  // namespace sc
