#pragma once
// A screen area that measures how far the finger (or mouse) that pressed it moved
// during the last frame. The showroom's orbit camera reads the distance.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"

namespace sc {

class TouchField : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  Vec2 TouchDist{0, 0};   // screen pixels moved during the last frame; (0, 0) when not pressed
  Vec2 PointerOld{0, 0};  // pointer position at the last measurement
  bool Pressed = false;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void Update() override;

 protected:
  int PointerId = 0;
};

}  // namespace sc
