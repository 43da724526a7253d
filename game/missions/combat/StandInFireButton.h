#pragma once
// Stand-in hold-to-fire control for the anti-aircraft gun until the gun's own
// button component replaces it: the player's gun fires while the button is held.
#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace sc {

class StandInFireButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDisable() override;
};

}  // namespace sc
