#pragma once
// Turns its object steadily about its own vertical axis (the showroom turntable).
#include "engine/core/Component.h"

namespace sc {

class RotateCamera : public Behaviour {
 public:
  float rotateSpeed = 0;  // degrees per second, set in the scene

  void LateUpdate() override;
};

}  // namespace sc
