#pragma once
// Stand-in set-up of a driving level until the driving missions replace it: when
// the level object is activated its vehicle becomes the player's vehicle, both for
// the gameplay controller (`player`) and for the vehicle kit (the active player
// vehicle that the controls, the follow camera and the pause panel act on).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class StandInDrivingLevel : public Behaviour {
 public:
  Ref<SceneObject> vehicle;

  void Awake() override;
};

}  // namespace sc
