#pragma once
// A slow-motion zone: while the player's vehicle is inside, the game runs at 0.4 of
// its speed and an arrow shows the way; leaving the zone restores normal speed,
// hides the arrow and switches the zone off for good.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sc {

class ActivateWhileInZone : public Behaviour {
 public:
  Ref<SceneObject> triggerArrow;

  static constexpr float kSlowMotion = 0.4f;

  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace sc
