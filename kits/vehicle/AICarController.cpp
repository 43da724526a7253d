#include "kits/vehicle/AICarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {
namespace {
float FlatDistance(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
// Signed heading change in degrees from direction a to direction b, on the ground.
float Turn(const Vec3& a, const Vec3& b) {
  return math::DeltaAngle(std::atan2(a.x, a.z) * math::Rad2Deg, std::atan2(b.x, b.z) * math::Rad2Deg);
}
}  // namespace

CarController* AICarController::car() const { return car_ ? car_ : GetComponent<CarController>(); }

void AICarController::SetWaypoints(const std::vector<SceneObject*>& points) {
  waypoints.assign(points.begin(), points.end());
}

void AICarController::SetWaypoints(const std::vector<Transform*>& points) {
  waypoints.clear();
  for (Transform* t : points)
    if (t) waypoints.emplace_back(&t->object());
}

void AICarController::Awake() {
  car_ = GetComponent<CarController>();
  if (!car_) return;
  car_->externalInput = true;
  car_->registerAsPlayerVehicle = false;
  // Given a driver after it was enabled: it is no longer the player's car.
  if (VehicleSceneManager::activePlayerVehicle() == car_) VehicleSceneManager::SetActivePlayerVehicle(nullptr);
  HoldBrakes();
}

void AICarController::OnEnable() {
  reversing_ = false;
  // Disabling alone does not stop a sequence; never run two watchers.
  if (watcher_) StopCoroutine(watcher_);
  watcher_ = StartCoroutine(WatchForTrouble());
}

void AICarController::OnDisable() { HoldBrakes(); }

void AICarController::HoldBrakes() {
  if (!car_) return;
  car_->throttleInput = 0;
  car_->steerInput = 0;
  car_->brakeInput = 1;
  car_->handbrakeInput = 1;
}

Transform* AICarController::Waypoint(int index) const {
  const int n = static_cast<int>(waypoints.size());
  if (n == 0) return nullptr;
  index = ((index % n) + n) % n;
  SceneObject* o = waypoints[static_cast<size_t>(index)].get();
  return o ? &o->transform() : nullptr;
}

// How fast to go now: race pace, or less when the bend at the waypoint ahead needs
// it and the car could not brake down in the distance left.
float AICarController::TargetSpeed(float distance) const {
  const float pace = car_->maxSpeed * racePace;
  Transform* prev = Waypoint(currentWaypoint - 1);
  Transform* here = Waypoint(currentWaypoint);
  Transform* next = Waypoint(currentWaypoint + 1);
  bool lastOne = !loop && currentWaypoint == static_cast<int>(waypoints.size()) - 1;
  float bendSpeed = pace;
  if (here && next && !lastOne) {
    Vec3 in = here->position() - (prev ? prev->position() : car_->transform().position());
    Vec3 out = next->position() - here->position();
    float bend = std::fabs(Turn(in, out));
    bendSpeed = math::Lerp(pace, cornerSpeed, std::clamp(bend / 90.0f, 0.0f, 1.0f));
  } else if (lastOne) {
    bendSpeed = 0;
  }
  // v^2 = b^2 + 2 a d: the speed from which the bend speed is still reachable.
  float b = bendSpeed / 3.6f;
  float reachable = std::sqrt(b * b + 2 * brakingDeceleration * std::max(distance - reachRadius, 0.0f)) * 3.6f;
  return std::min(pace, std::max(bendSpeed, reachable));
}

void AICarController::FixedUpdate() {
  if (!car_ || waypoints.empty() || finished_) {
    HoldBrakes();
    return;
  }
  Transform& t = car_->transform();
  const Vec3 pos = t.position();
  // Pass every waypoint that is reached (or already behind the car).
  for (size_t guard = 0; guard < waypoints.size(); ++guard) {
    Transform* wp = Waypoint(currentWaypoint);
    if (!wp) {
      ++currentWaypoint;
    } else {
      Transform* next = Waypoint(currentWaypoint + 1);
      float d = FlatDistance(pos, wp->position());
      bool behind =
          next && d < reachRadius * 2.5f && glm::dot(wp->position() - pos, next->position() - wp->position()) < 0;
      if (d > reachRadius && !behind) break;
      ++currentWaypoint;
    }
    if (currentWaypoint >= static_cast<int>(waypoints.size())) {
      if (!loop) {
        finished_ = true;
        HoldBrakes();
        return;
      }
      currentWaypoint = 0;
      ++lapsCompleted;
    }
  }
  Transform* wp = Waypoint(currentWaypoint);
  if (!wp) {
    HoldBrakes();
    return;
  }
  const Vec3 aim = wp->position();
  float heading = Turn(t.forward(), aim - pos);
  float steer = std::clamp(heading / std::max(car_->maxSteerAngle, 1.0f), -1.0f, 1.0f);
  float target = TargetSpeed(FlatDistance(pos, aim));
  // Facing away from the waypoint: take the turn slowly.
  if (std::fabs(heading) > 60) target = std::min(target, cornerSpeed * 0.6f);

  float kmh = car_->forwardSpeed();
  car_->handbrakeInput = 0;
  if (reversing_) {
    car_->throttleInput = -1;
    car_->brakeInput = 0;
    car_->steerInput = reverseSteer_;
    return;
  }
  car_->steerInput = steer;
  if (kmh < target - 1) {
    car_->throttleInput = std::clamp((target - kmh) / 10.0f, 0.3f, 1.0f);
    car_->brakeInput = 0;
  } else if (kmh > target + 4) {
    car_->throttleInput = 0;
    car_->brakeInput = std::clamp((kmh - target) / 20.0f, 0.2f, 1.0f);
  } else {
    car_->throttleInput = 0.25f;
    car_->brakeInput = 0;
  }
}

// Twice a second: a car that wants to go but does not move backs out for a moment;
// one lying on its side or roof is put back on its wheels.
Task AICarController::WatchForTrouble() {
  float stuck = 0, flipped = 0;
  while (true) {
    co_await WaitForSeconds(0.5f);
    if (!isActiveAndEnabled() || !car_ || finished_) {
      stuck = flipped = 0;
      continue;
    }
    bool wantsToGo = car_->throttleInput > 0.1f;
    stuck = wantsToGo && std::fabs(car_->forwardSpeed()) < 2 ? stuck + 0.5f : 0;
    flipped = car_->transform().up().y < 0.3f ? flipped + 0.5f : 0;
    if (flipped >= 2.5f) {
      car_->ResetUpright(1.0f);
      flipped = stuck = 0;
      continue;
    }
    if (stuck >= 2.0f) {
      stuck = 0;
      reverseSteer_ = -car_->steerInput;
      reversing_ = true;
      co_await WaitForSeconds(1.5f);
      reversing_ = false;
    }
  }
}

}  // namespace sc
