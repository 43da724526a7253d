#pragma once
// Routes each pointer (mouse or finger) to the topmost raycast target under it.
// Pointer events are injectable: the window back end, the script runner and the
// tests all call PointerDown/Move/Up with a pointer id and a screen position.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace sc {

class SceneObject;
class Graphic;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position{0, 0};  // screen pixels, origin bottom-left
  Vec2 delta{0, 0};
  Vec2 pressPosition{0, 0};
  bool dragging = false;
  Ref<SceneObject> pointerPress;  // object that received the down
  Ref<SceneObject> pointerDrag;   // object that receives drag events
  Ref<SceneObject> hit;           // topmost target under the pointer
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

class EventSystem {
 public:
  static void PointerDown(int id, Vec2 screenPos);
  static void PointerMove(int id, Vec2 screenPos);
  static void PointerUp(int id, Vec2 screenPos);
  // Topmost raycast target at a screen position (null over empty screen).
  static SceneObject* RaycastTop(Vec2 screenPos);
  // Every UI graphic of the live scenes in draw order (back to front).
  static std::vector<Graphic*> DrawList();
  // The same into `out` (cleared first); keeps its capacity across frames.
  static void DrawList(std::vector<Graphic*>& out);
  static bool IsPointerOverUI(int id);
  static bool IsPointerDown(int id);
  // Current screen position of a pointer that is down; false when it is not.
  static bool PointerPosition(int id, Vec2& out);
  static int activePointers();
  static void Reset();
  // Pixels a pointer moves before a press becomes a drag.
  static constexpr float kDragThreshold = 10.0f;
};

}  // namespace sc
