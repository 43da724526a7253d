#pragma once
// Stand-in flight for the anti-aircraft levels' aircraft until their own flight
// and attack components replace it: a circle around a centre at a fixed height,
// nose along the direction of flight.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sc {

class StandInFlightPath : public Behaviour {
 public:
  Vec3 center{0, 60, 0};
  float radius = 150;
  float speed = 35;  // metres per second
  float angle = 0;   // degrees around the circle, where the aircraft starts
  bool clockwise = true;

  void Start() override { Place(); }
  void Update() override;

 private:
  void Place();
};

}  // namespace sc
