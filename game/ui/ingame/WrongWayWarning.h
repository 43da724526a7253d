#pragma once
// "WRONG WAY" in deliveries and races: shown once the player has driven away
// from the next checkpoint (or the finish) for `showAfter` seconds at speed, and
// hidden again once they have headed towards it for `hideAfter` seconds. Turning
// on the spot, reversing out of a corner and standing still never warn.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class WrongWayWarning : public Behaviour {
 public:
  Ref<SceneObject> warning;
  float minSpeed = 15;     // km/h forward
  float awayCos = -0.5f;   // heading more than 120 degrees off the goal
  float showAfter = 1.5f;  // seconds
  float hideAfter = 0.5f;  // seconds

  void Update() override;
  // The decision of one frame: `away` true when moving off the goal at speed,
  // `towards` true when heading to it. Returns whether the warning shows.
  bool Step(bool away, bool towards, float dt);
  bool shown() const { return shown_; }

 private:
  float awayFor_ = 0, towardsFor_ = 0;
  bool shown_ = false;
};

}  // namespace sc
