#include "game/ui/ingame/WrongWayWarning.h"

#include "engine/core/Time.h"
#include "game/missions/driving/RouteGuide.h"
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

void WrongWayWarning::Update() {
  CarController* car = VehicleSceneManager::activePlayerVehicle();
  const auto goal = RouteGuide::NextGoal();
  bool away = false, towards = false;
  if (car && goal && car->object().activeInHierarchy()) {
    Vec3 to = *goal - car->transform().position();
    Vec3 fwd = car->transform().forward();
    to.y = fwd.y = 0;
    if (glm::length(to) > 1e-3f && glm::length(fwd) > 1e-3f) {
      const float c = glm::dot(glm::normalize(to), glm::normalize(fwd));
      const float kmh = car->forwardSpeed();
      away = kmh > minSpeed && c < awayCos;
      towards = c > 0;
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
