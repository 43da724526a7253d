#pragma once
// The trigger that ends the first-run tutorial, or on later runs reveals an object.
// The player's vehicle driving in: on a first run ("FirstStart" 0) the tutorial
// ends and the trigger goes 3 s later; otherwise `ObjecttoActivate` is shown and
// the trigger goes at once.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class ActivateObjectOnContact : public Behaviour {
 public:
  Ref<SceneObject> ObjecttoActivate;

  void OnTriggerEnter(Collider& other) override;

 private:
  bool fired_ = false;  // several colliders of one vehicle enter in one step
};

}  // namespace sc
