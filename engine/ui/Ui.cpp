/*
 * Turns anchors, pivots and reference-pixel offsets into screen rectangles and runs the controls
 * built on them. A rectangle is worked out anew from its parents at each call, so a changed anchor
 * shows at the next query with no layout pass. Controls go the other way: a pointer position is
 * measured against the rectangle, becomes a 0 to 1 position and then a value, whose hook fires
 * when it changes.
 */
#include "engine/ui/Ui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/HudScale.h"
#include "engine/ui/Screen.h"

namespace sc {

Rect Rect::Intersect(const Rect& o) const {
  float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

float Canvas::scaleFactor() const {
  float w = float(Screen::width()) / referenceResolution.x;
  float h = float(Screen::height()) / referenceResolution.y;
  float m = math::Clamp01(matchWidthOrHeight);
  // The logs make this a weighted geometric mean: a 3840x1080 screen on the 1920x1080 reference
  // has ratios 2 and 1, and a match of 0.5 gives about 1.41.
  return std::exp(std::log(w) * (1 - m) + std::log(h) * m);
}

Vec2 Canvas::size() const {
  const float k = scaleFactor();
  return k > 0 ? Vec2(float(Screen::width()), float(Screen::height())) / k : referenceResolution;
}

Canvas* RectTransform::canvas() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* c = t->object().GetComponent<Canvas>()) return c;
  return nullptr;
}

void RectTransform::Stretch(float margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  anchoredPosition = {0, 0};
  sizeDelta = {-2 * margin, -2 * margin};
}

void RectTransform::Set(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
  pivot = pivotAt;
}

float RectTransform::PixelScale() const {
  Canvas* cv = nullptr;
  const UiScale* group = nullptr;
  // One walk up finds both. The first UiScale met wins, and as it is looked up before the canvas,
  // one on the canvas's own object counts while one above it does not.
  for (const Transform* t = &transform(); t && !cv; t = t->parent()) {
    if (!group) group = t->object().GetComponent<UiScale>();
    cv = t->object().GetComponent<Canvas>();
  }
  const float k = cv ? cv->scaleFactor() : 1.0f;
  return group && cv ? k * group->Factor(cv->size()) : k;
}

// Solves the parent's rectangle first, in screen pixels, and places this one in it. Without a
// parent, or with one that has no RectTransform, the whole screen is the box.
Rect RectTransform::WorldRect() const {
  const Transform* pt = transform().parent();
  RectTransform* parentRect = pt ? pt->object().GetComponent<RectTransform>() : nullptr;
  const float scale = PixelScale();
  Rect pr;
  if (parentRect) {
    pr = parentRect->WorldRect();
  } else {
    pr = {0, 0, float(Screen::width()), float(Screen::height())};
    if (object().GetComponent<Canvas>()) return pr;  // a root canvas covers the screen
  }
  Vec2 boxMin = pr.min() + Vec2(pr.width, pr.height) * anchorMin;
  Vec2 boxMax = pr.min() + Vec2(pr.width, pr.height) * anchorMax;
  Vec2 size = (boxMax - boxMin) + sizeDelta * scale;
  Vec2 s(transform().localScale().x, transform().localScale().y);
  // In a 1920x1080 parent at scale 1, anchors and pivot at (1,1), position (-20,-20) and size
  // 200x100 put the pivot at (1900,1060) and the lower corner at (1700,960).
  Vec2 pivotPos = boxMin + (boxMax - boxMin) * pivot + anchoredPosition * scale;
  // The object's own scale comes in after the pivot is placed, so the rectangle grows about its
  // pivot.
  size *= s;
  Vec2 mn = pivotPos - size * pivot;
  return {mn.x, mn.y, size.x, size.y};
}

Rect RectTransform::ClipRect() const {
  // Starts far larger than a screen, and comes back as it is when nothing clips. Each clipping
  // ancestor cuts it further; the walk starts at the parent because a viewport does not clip
  // itself.
  Rect clip{-1e6f, -1e6f, 2e6f, 2e6f};
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (auto* r = t->object().GetComponent<RectTransform>(); r && r->clipChildren)
      clip = clip.Intersect(r->WorldRect());
  return clip;
}

RectTransform* Graphic::rect() const { return object().GetComponent<RectTransform>(); }

void Image::SetFillAmount(float v) { fillAmount_ = math::Clamp01(std::isnan(v) ? 0.0f : v); }

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* g = t->object().GetComponent<CanvasGroup>(); g && !g->interactable) return false;
  return true;
}

float Slider::Clean(float v) const {
  // NaN goes first because a comparison with it decides nothing; the ends are sorted so a slider
  // with minValue above maxValue still clamps.
  if (std::isnan(v)) v = minValue;
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = math::Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValue(float v) {
  v = Clean(v);
  if (v == value_) return;
  value_ = v;
  onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Clean(v); }

float Slider::normalizedValue() const {
  return maxValue == minValue ? 0 : math::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetFromScreen(Vec2 p) {
  auto* r = object().GetComponent<RectTransform>();
  if (!r) return;
  Rect wr = r->WorldRect();
  float t = 0;
  switch (direction) {
    case SliderDirection::LeftToRight:
      t = wr.width > 0 ? (p.x - wr.x) / wr.width : 0;
      break;
    case SliderDirection::RightToLeft:
      // Measured from the far side: a pointer a quarter of the way from the left gives 0.75.
      t = wr.width > 0 ? 1 - (p.x - wr.x) / wr.width : 0;
      break;
    case SliderDirection::BottomToTop:
      t = wr.height > 0 ? (p.y - wr.y) / wr.height : 0;
      break;
    case SliderDirection::TopToBottom:
      t = wr.height > 0 ? 1 - (p.y - wr.y) / wr.height : 0;
      break;
  }
  SetNormalizedValue(math::Clamp01(t));
}

void Slider::LateUpdate() {
  // Keep the fill and the handle on the value.
  float t = normalizedValue();
  bool horiz = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  // The anchors carry the value: at t = 0.25 a left-to-right fill spans the left quarter of its
  // parent, and a zero sizeDelta keeps it exactly there.
  if (fillRect) {
    fillRect->anchorMin = {0, 0};
    fillRect->anchorMax = horiz ? Vec2(t, 1) : Vec2(1, t);
    fillRect->sizeDelta = {0, 0};
    fillRect->anchoredPosition = {0, 0};
  }
  if (handleRect) {
    handleRect->anchorMin = handleRect->anchorMax = horiz ? Vec2(t, 0.5f) : Vec2(0.5f, t);
    handleRect->anchoredPosition = {0, 0};
  }
}

void Button::OnPointerDown(PointerEventData&) {
  if (IsInteractable()) pressed_ = true;
}
// Does not ask IsInteractable, so a button switched off while held is still released.
void Button::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable()) return;
  pressed_ = true;
  SetFromScreen(e.position);
}
void Slider::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromScreen(e.position);
}

void Scrollbar::SetValue(float v) {
  v = math::Clamp01(std::isnan(v) ? 0.0f : v);
  // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5; 1 step or fewer leaves the value continuous.
  if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
  if (v == value_) return;
  value_ = v;
  onValueChanged.Invoke(v);
}

// Content positions: the content's pivot at (0,1) top-left of the viewport; the
// scroll range is the part of the content that sticks out of the viewport.
static float Range(float content, float view) { return std::max(0.0f, content - view); }

// A bar must be set before this runs to move the content. The handlers write the content's
// position and not the bar, so a change that starts in ScrollBy ends here.
void ScrollRect::Awake() {
  if (horizontalScrollbar)
    horizontalScrollbar->onValueChanged.Add([this](float v) { SetHorizontalNormalizedPosition(v); });
  if (verticalScrollbar) verticalScrollbar->onValueChanged.Add([this](float v) { SetVerticalNormalizedPosition(v); });
}

float ScrollRect::horizontalNormalizedPosition() const {
  auto* view = object().GetComponent<RectTransform>();
  if (!content || !view) return 0;
  float scale = view->canvas() ? view->canvas()->scaleFactor() : 1;
  float range = Range(content->WorldRect().width, view->WorldRect().width) / scale;
  return range <= 0 ? 0 : math::Clamp01(-content->anchoredPosition.x / range);
}

float ScrollRect::verticalNormalizedPosition() const {
  auto* view = object().GetComponent<RectTransform>();
  if (!content || !view) return 1;
  float scale = view->canvas() ? view->canvas()->scaleFactor() : 1;
  float range = Range(content->WorldRect().height, view->WorldRect().height) / scale;
  // At the top y is 0 and reads 1, at the bottom it equals the range and reads 0; content that
  // fits counts as being at the top.
  return range <= 0 ? 1 : math::Clamp01(1 - content->anchoredPosition.y / range);
}

void ScrollRect::SetHorizontalNormalizedPosition(float t) {
  auto* view = object().GetComponent<RectTransform>();
  if (!content || !view) return;
  float scale = view->canvas() ? view->canvas()->scaleFactor() : 1;
  float range = Range(content->WorldRect().width, view->WorldRect().width) / scale;
  content->anchoredPosition.x = -math::Clamp01(t) * range;
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
  auto* view = object().GetComponent<RectTransform>();
  if (!content || !view) return;
  float scale = view->canvas() ? view->canvas()->scaleFactor() : 1;
  float range = Range(content->WorldRect().height, view->WorldRect().height) / scale;
  content->anchoredPosition.y = (1 - math::Clamp01(t)) * range;
}

void ScrollRect::ScrollBy(Vec2 d) {
  auto* view = object().GetComponent<RectTransform>();
  if (!content || !view) return;
  float scale = view->canvas() ? view->canvas()->scaleFactor() : 1;
  if (horizontal) {
    float range = Range(content->WorldRect().width, view->WorldRect().width) / scale;
    // The drag is in screen pixels and the position in reference pixels: 30 pixels at a scale of
    // 1.5 move the content by 20, stopped at the ends.
    content->anchoredPosition.x = math::Clamp(content->anchoredPosition.x + d.x / scale, -range, 0);
    if (horizontalScrollbar) horizontalScrollbar->SetValue(horizontalNormalizedPosition());
  }
  if (vertical) {
    float range = Range(content->WorldRect().height, view->WorldRect().height) / scale;
    content->anchoredPosition.y = math::Clamp(content->anchoredPosition.y + d.y / scale, 0, range);
    if (verticalScrollbar) verticalScrollbar->SetValue(verticalNormalizedPosition());
  }
}

}  // namespace sc
