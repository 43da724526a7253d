#pragma once
// Turns a drag over a touch area into rotation of the showroom's orbit camera.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/components/TouchField.h"
#include "kits/camera/OrbitCamera.h"

namespace sc {

class Cinetouch : public Behaviour {
 public:
  Ref<OrbitCamera> cineCam;
  Ref<TouchField> touchField;
  float SenstivityX = 2;
  float SenstivityY = 2;

  void Update() override;
};

}  // namespace sc
