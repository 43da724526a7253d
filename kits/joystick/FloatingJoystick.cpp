#include "kits/joystick/FloatingJoystick.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

namespace sc {

float FloatingJoystick::Scale() const {
  auto* rect = GetComponent<RectTransform>();
  Canvas* c = rect ? rect->canvas() : nullptr;
  float s = c ? c->scaleFactor() : 1;
  return s > 0 ? s : 1;
}

void FloatingJoystick::Start() {
  if (background) background->object().SetActive(false);
}

void FloatingJoystick::OnDisable() { Release(); }

void FloatingJoystick::OnPointerDown(PointerEventData& e) {
  if (pointerId_ >= 0) return;
  pointerId_ = e.pointerId;
  centre_ = e.position;
  if (background) {
    // The stick's centre goes under the finger, in the area's reference pixels.
    auto* area = GetComponent<RectTransform>();
    Vec2 origin = area ? area->WorldRect().min() : Vec2(0, 0);
    background->anchorMin = background->anchorMax = {0, 0};
    background->pivot = {0.5f, 0.5f};
    // The background's own pixel scale: a HUD scale group above it scales its position too.
    const float k = background->PixelScale();
    background->anchoredPosition = (e.position - origin) / (k > 0 ? k : Scale());
    background->object().SetActive(true);
  }
  Track(e.position);
}

void FloatingJoystick::OnDrag(PointerEventData& e) {
  if (e.pointerId == pointerId_) Track(e.position);
}

void FloatingJoystick::OnPointerUp(PointerEventData& e) {
  if (e.pointerId == pointerId_) Release();
}

void FloatingJoystick::Track(Vec2 screen) {
  // The stick's radius on screen: half the background's width, else 100 pixels.
  float radius = background ? background->WorldRect().width * 0.5f : 100 * Scale();
  if (radius <= 0) radius = 100 * Scale();
  Vec2 v = (screen - centre_) / radius;
  if (axisOptions == AxisOptions::Horizontal) v.y = 0;
  if (axisOptions == AxisOptions::Vertical) v.x = 0;
  float m = glm::length(v);
  if (!std::isfinite(m) || m <= deadZone) {
    v = {0, 0};
  } else if (m > 1) {
    v /= m;
  }
  input_ = v;
  if (handle) handle->anchoredPosition = input_ * (radius / Scale()) * handleRange;
}

void FloatingJoystick::Release() {
  pointerId_ = -1;
  input_ = {0, 0};
  if (handle) handle->anchoredPosition = {0, 0};
  if (background) background->object().SetActive(false);
}

}  // namespace sc
