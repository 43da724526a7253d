#pragma once
// Fires `onLongPress` once a button has been held for `holdDuration` seconds. The
// hold is checked every 0.1 s of game time, so a paused game (time scale 0) never
// fires it; the press itself is timed on the real clock.
#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"

namespace sc {

class ButtonLongPressListener : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  float holdDuration = 0.5f;
  Hook<> onLongPress;

  bool isPointerDown = false;
  bool isLongPressed = false;
  // Real seconds since start-up when the press began (the engine's real clock
  // follows the wall clock in a window and the fixed frame step headless).
  float pressTime = 0;

  void Awake() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

  Task Timer();

 private:
  static constexpr float delay = 0.1f;
  Ref<Button> button;
};

}  // namespace sc
