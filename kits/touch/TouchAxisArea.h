#pragma once
// A screen area that turns finger (or mouse) drags into the "Mouse X" and
// "Mouse Y" axes: each move adds pixels moved × sensitivity to the axes for the
// frame. Put it on a UI element that receives pointer events (an image, possibly
// fully transparent). One finger drives it at a time; others pass by.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace sc {

class TouchAxisArea : public Behaviour,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
 public:
  std::string horizontalAxis = "Mouse X";
  std::string verticalAxis = "Mouse Y";
  float sensitivity = 0.1f;  // axis units per screen pixel
  bool invertY = false;

  bool pressed() const { return pointerId_ >= 0; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnDisable() override { pointerId_ = -1; }

 private:
  void Feed(Vec2 pixels);
  int pointerId_ = -1;
};

}  // namespace sc
