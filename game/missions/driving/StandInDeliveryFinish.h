#pragma once
// Stand-in finish zone of the driving levels until the delivery finish with its
// cutscenes replaces it. The player's vehicle driving in ends the level the way a
// delivery does: the timer stops and the level counts as won (GameManager), the
// vehicle stands still with its engine off and its driving controls hidden, and
// `delay` seconds later the level-complete panel opens.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class StandInDeliveryFinish : public Behaviour {
 public:
  float delay = 5;  // seconds between the finish and the level-complete panel
  Ref<SceneObject> triggeringCar;

  void OnTriggerEnter(Collider& other) override;
  bool hasEntered() const { return hasEntered_; }

 private:
  Task FinishSequence();
  bool hasEntered_ = false;
};

}  // namespace sc
