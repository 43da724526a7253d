#pragma once
// Fires its hook the moment a control is pressed, not when it is released.
#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/ui/EventSystem.h"

namespace sc {

class OnButtonPressed : public Behaviour, public IPointerDownHandler {
 public:
  Hook<> buttonDown;

  void OnPointerDown(PointerEventData& e) override;
};

}  // namespace sc
