#pragma once
// Turns a world-space health bar to face the way the main camera faces.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace sc {

class HealthBarRotateAroundCamera : public Behaviour {
 public:
  Ref<Camera> cam;  // the main camera, taken at start

  void Start() override;
  void Update() override;
};

}  // namespace sc
