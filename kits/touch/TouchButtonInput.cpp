#include "kits/touch/TouchButtonInput.h"

#include "engine/input/Input.h"

namespace sc {

void TouchButtonInput::OnPointerDown(PointerEventData& e) {
  if (pointerId_ >= 0) return;  // a second finger on a held button changes nothing
  pointerId_ = e.pointerId;
  Input::SetButton(buttonName, true);
}

void TouchButtonInput::OnPointerUp(PointerEventData& e) {
  if (e.pointerId != pointerId_) return;
  pointerId_ = -1;
  Input::SetButton(buttonName, false);
}

void TouchButtonInput::OnDisable() {
  if (pointerId_ < 0) return;
  pointerId_ = -1;
  Input::SetButton(buttonName, false);
}

}  // namespace sc
