#pragma once
// Keeps a gun's viewfinder turned with its gun camera.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class ViewfinderScript : public Behaviour {
 public:
  Ref<SceneObject> gunCam;

  void Update() override;
};

}  // namespace sc
