#pragma once
// An on-screen button that holds a named input button ("Fire1") down while a
// finger presses it. Released when the finger lifts, and when the button is
// switched off or hidden, so a hidden fire button never sticks on.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace sc {

class TouchButtonInput : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  std::string buttonName = "Fire1";

  bool held() const { return pointerId_ >= 0; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDisable() override;

 private:
  int pointerId_ = -1;
};

}  // namespace sc
