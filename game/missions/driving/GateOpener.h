#pragma once
// A barrier gate's trigger zone: the player's vehicle in the zone opens the gate by
// playing the tween on `rollBar`. Play is asked again on every physics step the
// vehicle stays; a finished tween stays finished, so the gate stays open.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class GateOpener : public Behaviour {
 public:
  Ref<SceneObject> rollBar;  // carries the opening TweenAnimation

  void OnTriggerEnter(Collider& other) override { Open(other); }
  void OnTriggerStay(Collider& other) override { Open(other); }

 private:
  void Open(Collider& other);
};

}  // namespace sc
