#pragma once
// The finish zone of a delivery level. The player's vehicle driving in ends the
// level once: the timer stops and the level counts as won, the vehicle stands still
// with its engine off and its driving controls hidden, and the finish camera with
// the saluting soldier takes over. The level-complete panel opens `delay` seconds
// later, or at once when the zone has no finish camera.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class JeepEnd : public Behaviour {
 public:
  Ref<SceneObject> CompleteCam;  // optional: without it no camera shot and no delay
  Ref<SceneObject> salutingSoldier;
  Ref<SceneObject> vehicleCamera;  // the follow camera, hidden at the finish
  Ref<SceneObject> triggeringCar;
  Ref<SceneObject> stopEffect;  // hidden when the finish camera takes over
  float delay = 5;              // seconds between the finish and the panel
  bool hasEntered = false;

  void OnTriggerEnter(Collider& other) override;

 private:
  Task FinishSequence();
};

}  // namespace sc
