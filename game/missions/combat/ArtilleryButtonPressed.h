#pragma once
// The anti-aircraft fire button: the gun fires while a finger holds it (with
// toggle fire: from one tap to the next). The heat
// rule disables this component (and so its pointer events) while the gun is locked.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"

namespace sc {

class ArtilleryShoot;

class ArtilleryButtonPressed : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  Ref<ArtilleryShoot> Shoot;  // the level's gun

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
};

}  // namespace sc
