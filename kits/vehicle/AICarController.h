#pragma once
// A computer driver for a CarController on the same object: it follows `waypoints`
// in order at race pace, slowing for the corners ahead, backs out when stuck and
// rights itself when it has rolled over. Disabled, it gives no throttle and holds
// the brakes (a race opponent waits on the grid until the countdown enables it).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace sc {

class CarController;
class SceneObject;
class Transform;

class AICarController : public Behaviour {
 public:
  std::vector<Ref<SceneObject>> waypoints;  // driving order
  bool loop = true;                         // after the last waypoint, start again at the first
  float racePace = 0.9f;                    // share of the car's top speed on straights
  float cornerSpeed = 40;                   // km/h through a right-angle bend
  float reachRadius = 7;                    // metres: a waypoint inside this counts as passed
  float brakingDeceleration = 7;            // m/s2 the driver plans its braking with

  int currentWaypoint = 0;
  int lapsCompleted = 0;
  bool finished() const { return finished_; }
  CarController* car() const;

  void SetWaypoints(const std::vector<SceneObject*>& points);
  void SetWaypoints(const std::vector<Transform*>& points);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  Task WatchForTrouble();
  void HoldBrakes();
  Transform* Waypoint(int index) const;
  float TargetSpeed(float distanceToWaypoint) const;

  CarController* car_ = nullptr;
  bool finished_ = false;
  bool reversing_ = false;
  float reverseSteer_ = 0;
  TaskId watcher_ = 0;
};

}  // namespace sc
