#pragma once
// Steers a camera riding a dolly track: holding a press on the right half of the
// screen speeds the cart up one way, on the left half the other way, by a fixed
// step per frame up to a bound. Releasing leaves the cart at its speed.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class CameraMove : public Behaviour {
 public:
  Vec3 Difference{0, 0, 0};   // the last pointer position read (screen pixels)
  float maxRotateSpeed = 20;  // bound of the cart's speed both ways
  float rotateSpeed = 2;      // speed change per frame while pressed
  float rotateLimit = 40;     // the component acts only while this is positive
  Ref<SceneObject> dollyCart;

  void Update() override;
};

}  // namespace sc
