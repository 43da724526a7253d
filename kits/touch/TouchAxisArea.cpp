#include "kits/touch/TouchAxisArea.h"

#include <cmath>

#include "engine/input/Input.h"

namespace sc {

void TouchAxisArea::OnPointerDown(PointerEventData& e) {
  if (pointerId_ < 0) pointerId_ = e.pointerId;
}

void TouchAxisArea::OnPointerUp(PointerEventData& e) {
  if (e.pointerId == pointerId_) pointerId_ = -1;
}

// Drags start once the finger has moved a few pixels; the way it came before
// the drag began counts too, so a slow careful drag turns the camera as far.
void TouchAxisArea::OnBeginDrag(PointerEventData& e) {
  if (pointerId_ < 0) pointerId_ = e.pointerId;
  if (e.pointerId != pointerId_) return;
  Feed(e.position - e.pressPosition - e.delta);
}

void TouchAxisArea::OnDrag(PointerEventData& e) {
  if (e.pointerId == pointerId_) Feed(e.delta);
}

void TouchAxisArea::OnEndDrag(PointerEventData& e) {
  if (e.pointerId == pointerId_) pointerId_ = -1;
}

void TouchAxisArea::Feed(Vec2 pixels) {
  if (!std::isfinite(pixels.x) || !std::isfinite(pixels.y)) return;
  if (!horizontalAxis.empty()) Input::AddAxisDelta(horizontalAxis, pixels.x * sensitivity);
  if (!verticalAxis.empty()) Input::AddAxisDelta(verticalAxis, (invertY ? -pixels.y : pixels.y) * sensitivity);
}

}  // namespace sc
