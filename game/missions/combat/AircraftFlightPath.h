#pragma once
// The flight of an anti-aircraft level's aircraft, on its carrier object: a
// circle round a centre at a fixed height, nose along the direction of flight,
// banked into the turn. The aircraft itself rides on a child (`aircraft`); when
// its gun turns it to face the player before a shot, the child is eased back to
// its course at `turnBackSpeed`, so the aircraft swings in, fires and flies on.
//
// The circle starts at `angle` the first time the carrier is enabled: an aircraft
// that comes in later enters the fight there.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class AircraftFlightPath : public Behaviour {
 public:
  Vec3 center{0, 60, 0};  // metres; y is the flight height
  float radius = 150;     // metres
  float speed = 35;       // metres per second along the circle
  float angle = 0;        // degrees round the circle: 0 north of the centre, 90 east
  bool clockwise = true;  // seen from above
  float bank = 20;        // degrees of roll into the turn
  Ref<SceneObject> aircraft;
  float turnBackSpeed = 45;  // degrees per second back to the course after a shot

  void Start() override { Place(); }
  void Update() override;

 private:
  void Place();
};

}  // namespace sc
