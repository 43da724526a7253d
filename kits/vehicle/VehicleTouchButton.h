#pragma once
// An on-screen pedal or steering button (on a UI image): while a finger holds it,
// the named input button is down ("Gas", "Brake", "Left", "Right", "Handbrake").
// Several buttons may share a name; the input is down while any of them is held.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace sc {

class VehicleTouchButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  std::string inputName = "Gas";
  bool pressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Release();
  bool pressed_ = false;
  std::string heldName_;  // the name pressed, in case inputName changes meanwhile
};

}  // namespace sc
