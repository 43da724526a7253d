#pragma once
// A fly-by trigger zone: the player's vehicle driving in switches the fly-by set
// piece on and plays its sound. Every entry does both again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class FlyByActivator : public Behaviour {
 public:
  Ref<SceneObject> flybyOBJ;  // inactive until triggered

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sc
