#pragma once
// The UI model: canvases scaled from a 1920x1080 reference, rect transforms with
// anchors and pivot, images, texts, buttons, sliders, scroll bars and scroll views.
// Screen rectangles are in pixels with the origin at the bottom-left, y up.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"

namespace sc {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Rect Intersect(const Rect& o) const;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static Color Hex(unsigned rgb, float a = 1.0f) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
  }
  Color WithAlpha(float na) const { return {r, g, b, na}; }
  bool operator==(const Color&) const = default;
};
namespace colors {
inline const Color White{1, 1, 1, 1};
inline const Color Black{0, 0, 0, 1};
inline const Color Clear{0, 0, 0, 0};
inline const Color Red{1, 0.2f, 0.15f, 1};
inline const Color Green{0.3f, 0.8f, 0.3f, 1};
inline const Color Yellow{1, 0.85f, 0.2f, 1};
}  // namespace colors

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;
  // Screen pixels per reference pixel.
  float scaleFactor() const;
  // The screen's size in reference pixels.
  Vec2 size() const;
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};  // reference pixels from the anchors to the pivot
  Vec2 sizeDelta{100, 100};     // reference pixels added to the anchor box
  // Clip children to this rectangle (a scroll view's viewport).
  bool clipChildren = false;

  // Fill the parent with a margin (reference pixels).
  void Stretch(float margin = 0);
  void Set(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f});
  // The rectangle on screen in pixels, parents, canvas scale and object scale applied.
  Rect WorldRect() const;
  // Rectangle of the nearest clipping ancestor (or the whole screen).
  Rect ClipRect() const;
  Canvas* canvas() const;
  // Screen pixels per reference pixel of this object: the canvas's scale times the
  // factor of the nearest UiScale group at or above it (engine/ui/HudScale.h).
  float PixelScale() const;
};

class Graphic : public Component {
 public:
  Color color = colors::White;
  bool raycastTarget = true;
  RectTransform* rect() const;
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  std::string sprite;  // procedural sprite id ("" = plain panel)
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // 0 left/bottom/top, 1 right/top
  bool fillClockwise = true;
  float cornerRadius = 0;  // reference pixels
  bool preserveAspect = false;
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v);

 private:
  float fillAmount_ = 1;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 36;  // reference pixels
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = true;
  bool outline = false;
  void SetText(std::string t) { text = std::move(t); }
};

// Groups fade and switch off interaction of a whole subtree.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class Selectable : public Component {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor = colors::White;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
  std::string pressedSprite;   // sprite swap while held
  std::string disabledSprite;  // sprite swap while not interactable
  bool pressed() const { return pressed_; }
  // Interactable and not inside a non-interactable group.
  bool IsInteractable() const;

 protected:
  friend class EventSystem;
  bool pressed_ = false;
};

class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  Hook<> onClick;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Hook<float> onValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds for whole numbers); notifies only on a real change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }
  // Pointer at a screen position sets the value (press and drag).
  void SetFromScreen(Vec2 p);
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  float Clean(float v) const;
  float value_ = 0;
};

class Scrollbar : public Selectable {
 public:
  float size = 0.2f;
  int numberOfSteps = 0;
  bool vertical = false;
  Hook<float> onValueChanged;
  float value() const { return value_; }
  void SetValue(float v);

 private:
  float value_ = 0;
};

// A scrolling list: the content moves inside the viewport (this object's rect,
// which clips its children). Normalized positions: 0 left/bottom, 1 right/top.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  bool horizontal = true;
  bool vertical = false;
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float t);
  void SetVerticalNormalizedPosition(float t);
  void ScrollBy(Vec2 screenDelta);
  void Awake() override;
  void OnBeginDrag(PointerEventData& e) override {}
  void OnDrag(PointerEventData& e) override { ScrollBy(e.delta); }
  void OnEndDrag(PointerEventData& e) override {}
};

}  // namespace sc
