#pragma once
// Shows the on-screen driving controls that the chosen steering scheme uses: the
// steering arrows for the touch-button scheme, the wheel for the steering-wheel
// scheme, neither for tilt steering; the pedals always. It follows the vehicle
// kit's control mode, so a scheme chosen in the pause panel shows on resume.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class VehicleControlsLayout : public Behaviour {
 public:
  Ref<SceneObject> steerButtons;  // left and right arrows
  Ref<SceneObject> steeringWheel;

  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }
  void Apply();
};

}  // namespace sc
