#pragma once
// The on-screen steering wheel (a UI image): turning it with a finger writes the
// "SteeringWheel" input axis, -1 full left .. 1 full right; let go, it spins back
// to the centre. The image turns with it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"

namespace sc {

class VehicleSteeringWheel : public Behaviour,
                             public IPointerDownHandler,
                             public IDragHandler,
                             public IPointerUpHandler {
 public:
  float maximumSteeringAngle = 200;  // degrees of wheel turn for full lock
  float returnSpeed = 400;           // degrees per second back to the centre
  std::string axisName = "SteeringWheel";

  float input() const;                    // -1 .. 1
  float angle() const { return angle_; }  // degrees, clockwise positive
  bool held() const { return held_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void Update() override;
  void OnDisable() override;

 private:
  float PointerAngle(Vec2 screen) const;
  float angle_ = 0;
  float lastPointer_ = 0;
  bool held_ = false;
};

}  // namespace sc
