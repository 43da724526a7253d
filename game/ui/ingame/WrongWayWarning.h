#pragma once
// "WRONG WAY" in deliveries and races: shown once the player has driven away
// from the way to the next checkpoint (or the finish) for `showAfter` seconds at
// speed, and hidden again once they have headed along it for `hideAfter`
// seconds. The way is the level's route (DrivingRoute) `lookAhead` metres on
// from where the vehicle is on it, else the goal itself. Turning on the spot,
// reversing out of a corner and standing still never warn.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class DrivingRoute;

class WrongWayWarning : public Behaviour {
 public:
  Ref<SceneObject> warning;
  float minSpeed = 15;     // km/h forward
  float awayCos = -0.5f;   // heading more than 120 degrees off the goal
  float showAfter = 1.5f;  // seconds
  float hideAfter = 0.5f;  // seconds
  float lookAhead = 30;    // metres along the route

  void Update() override;
  // The decision of one frame: `away` true when moving off the goal at speed,
  // `towards` true when heading to it. Returns whether the warning shows.
  bool Step(bool away, bool towards, float dt);
  // How well a vehicle at `at` heading along `forward` faces the way: the cosine
  // of its heading off the point `lookAhead` metres on along `route` (its
  // tracked place), else off `goal`. None without a heading on the ground.
  static std::optional<float> WayCos(const DrivingRoute* route, Vec3 at, Vec3 forward, Vec3 goal, float lookAhead);
  bool shown() const { return shown_; }

 private:
  float awayFor_ = 0, towardsFor_ = 0;
  bool shown_ = false;
};

}  // namespace sc
