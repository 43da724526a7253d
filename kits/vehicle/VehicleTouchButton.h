#pragma once
// An on-screen pedal or steering button (on a UI image): while a finger holds it,
// the named input button is down ("Gas", "Brake", "Left", "Right", "Handbrake").
// Several buttons may share a name; the input is down while any of them is held.
// A held button looks held: its backing lights up and it sinks a little, so a
// thumb can tell gas from coasting without looking at the speed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"

namespace sc {

class VehicleTouchButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  std::string inputName = "Gas";
  float pressedLight = 0.45f;  // how far the backing goes towards white while held
  float pressedScale = 0.93f;
  bool pressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Release();
  void ShowPressed(bool held);
  bool pressed_ = false;
  Color restColor_;
  Vec3 restScale_{1, 1, 1};
  std::string heldName_;  // the name pressed, in case inputName changes meanwhile
};

}  // namespace sc
