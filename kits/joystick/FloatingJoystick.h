#pragma once
// An on-screen stick that appears where the finger goes down inside its area.
// Horizontal() and Vertical() run from -1 to 1: the finger's offset from where it
// went down, over the stick's radius, held to length 1, and 0 inside the dead
// zone. The handle follows the finger up to `handleRange` radii; lifting the
// finger hides the stick and returns 0.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"

namespace sc {

class RectTransform;

enum class AxisOptions { Both, Horizontal, Vertical };

class FloatingJoystick : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
 public:
  Ref<RectTransform> background;  // child of the area, shown while pressed
  Ref<RectTransform> handle;      // child of the background
  float handleRange = 1;
  float deadZone = 0;
  AxisOptions axisOptions = AxisOptions::Both;

  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }
  Vec2 Direction() const { return input_; }
  bool pressed() const { return pointerId_ >= 0; }

  void Start() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  void Track(Vec2 screen);
  void Release();
  float Scale() const;
  Vec2 input_{0, 0};
  Vec2 centre_{0, 0};  // screen pixels where the finger went down
  int pointerId_ = -1;
};

}  // namespace sc
