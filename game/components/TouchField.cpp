#include "game/components/TouchField.h"

#include "engine/input/Input.h"

namespace sc {

void TouchField::OnPointerDown(PointerEventData& e) {
  Pressed = true;
  PointerId = e.pointerId;
  PointerOld = e.position;
}

void TouchField::OnPointerUp(PointerEventData&) { Pressed = false; }

void TouchField::Update() {
  if (!Pressed) {
    TouchDist = {0, 0};
    return;
  }
  // Every finger is its own pointer in the event system, so the pressing finger's
  // position is read from there; a pointer it no longer tracks falls back to the
  // mouse, as a touch index outside the touch list does.
  Vec2 current;
  if (!EventSystem::PointerPosition(PointerId, current)) current = Input::mousePosition();
  TouchDist = current - PointerOld;
  PointerOld = current;
}

}  // namespace sc
