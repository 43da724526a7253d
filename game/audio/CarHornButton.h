#pragma once
// The horn control held down: the player vehicle's horn (its CarHorn) sounds
// while the finger stays on the button and stops when it lifts.
#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace sc {

class CarHorn;

class CarHornButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  // A button hidden while held (pause, level end) lets go of the horn.
  void OnDisable() override;

  // The horn of the vehicle kit's active player vehicle, or null.
  static CarHorn* PlayerHorn();
};

}  // namespace sc
