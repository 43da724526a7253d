/*
 * Finds how far each group of HUD elements can be enlarged. Every group starts a solve at the
 * common HUD scale and steps down towards 1 while its elements leave the screen, meet a reserved
 * area or meet another group. Add ties an element to its group through a UiScale callback that
 * asks FactorOf, which solves again only when the canvas size, the scale or a condition's
 * visibility has changed.
 */
#include "engine/ui/HudScale.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"

namespace sc {

// std::clamp would pass NaN on, so a scale that is not finite becomes 1.
void HudScale::SetScale(float s) { scale_ = std::isfinite(s) ? std::clamp(s, kMin, kMax) : 1.0f; }

float UiScale::Factor(Vec2 canvasSize) const {
  if (!followHud) return 1.0f;
  float f = HudScale::scale();
  if (fit) {
    const float limit = fit(canvasSize);
    // The limit is held at 1 or more, so fitting only takes enlargement away: scale 1.5 with limit
    // 0.8 gives 1.
    if (std::isfinite(limit)) f = std::min(f, std::max(limit, 1.0f));
  }
  return f;
}

void HudScaleLayout::Add(RectTransform* element, uint32_t views, int key, SceneObject* countsWhile) {
  if (!element) return;
  Invalidate();
  for (Member& m : members_)
    if (m.rect.get() == element) {
      // An element added again only gains views; the group and condition from its first Add stand.
      m.views |= views;
      return;
    }
  // One past the last group means none found yet; a matching key replaces it, and otherwise a new
  // group is made at this index.
  size_t group = factors_.size();
  if (key != kOwnGroup)
    for (size_t g = 0; g < groupKeys_.size(); ++g)
      if (groupKeys_[g] == key) group = g;
  if (group == factors_.size()) {
    factors_.push_back(1.0f);
    groupKeys_.push_back(key);
  }
  int condition = -1;
  if (countsWhile) {
    for (size_t c = 0; c < conditions_.size(); ++c)
      if (conditions_[c].get() == countsWhile) condition = int(c);
    if (condition < 0) {
      condition = int(conditions_.size());
      conditions_.emplace_back(countsWhile);
      conditionShown_.push_back(0);
    }
  }
  members_.push_back({element, group, views, condition, true, {}});
  UiScale* scale = element->object().GetComponent<UiScale>();
  if (!scale) scale = element->object().AddComponent<UiScale>();
  // The callback may outlive this layout, so it holds a Ref and falls back to 1 once that is
  // empty.
  Ref<HudScaleLayout> self(this);
  scale->fit = [self, group](Vec2 canvasSize) { return self ? self->FactorOf(group, canvasSize) : 1.0f; };
}

float HudScaleLayout::FactorOf(size_t index, Vec2 canvasSize) {
  if (index >= factors_.size()) return 1.0f;
  // While a solve runs, callers get the trial factors; without solving_, a query made from inside
  // Solve could start another one.
  if (!solving_ && (solvedFor_ != Vec3(canvasSize.x, canvasSize.y, HudScale::scale()) || ShownChanged()))
    Solve(canvasSize);
  return factors_[index];
}

namespace {
Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.width, b.x + b.width) - x0, std::max(a.y + a.height, b.y + b.height) - y0};
}

// Grows `box` by the rectangles of `o` and of everything shown under it that draws
// (an empty text or a clear touch area draws nothing but may carry what does).
void AddDrawn(const SceneObject& o, Rect& box) {
  if (!o.activeSelf()) return;
  const auto* r = o.GetComponent<RectTransform>();
  if (!r) return;
  const auto* g = o.GetComponent<Graphic>();
  const auto* t = dynamic_cast<const Text*>(g);
  if (g && g->color.a > 0 && (!t || !t->text.empty())) {
    box = Union(box, r->WorldRect());
  }
  for (const Transform* c : o.transform().children()) AddDrawn(c->object(), box);
}
}  // namespace

bool HudScaleLayout::ShownChanged() const {
  for (size_t c = 0; c < conditions_.size(); ++c)
    if ((conditions_[c] && conditions_[c]->activeInHierarchy()) != bool(conditionShown_[c])) return true;
  return false;
}

Rect HudScaleLayout::Extent(const RectTransform& r) {
  Rect box = r.WorldRect();
  for (const Transform* c : r.transform().children()) AddDrawn(c->object(), box);
  return box;
}

void HudScaleLayout::Solve(Vec2 canvasSize) {
  solvedFor_ = Vec3(canvasSize.x, canvasSize.y, HudScale::scale());
  solving_ = true;
  for (size_t c = 0; c < conditions_.size(); ++c)
    conditionShown_[c] = conditions_[c] && conditions_[c]->activeInHierarchy() ? 1 : 0;
  std::fill(factors_.begin(), factors_.end(), HudScale::scale());
  const Vec2 screenSize{float(Screen::width()), float(Screen::height())};
  // Screen pixels per canvas unit: a 1920 pixel screen over a canvas 960 wide gives 2. Margin and
  // reserved sizes are scaled by it.
  const float k = canvasSize.x > 0 ? screenSize.x / canvasSize.x : 1.0f;
  const float m = margin * k;
  const Rect screen{m, m, screenSize.x - 2 * m, screenSize.y - 2 * m};
  std::vector<Rect> kept;
  for (const Reserved& r : reserved) {
    const Vec2 size = r.size * k;
    // The anchor places the area and is also its pivot: 1 on a 1920 pixel screen puts a 200 pixel
    // area at 1720, flush with the edge.
    const Vec2 at = screenSize * r.anchor - size * r.anchor;
    kept.push_back({at.x, at.y, size.x, size.y});
  }
  auto meets = [](const Rect& a, const Rect& b) {
    const Rect both = a.Intersect(b);
    // Up to half a square pixel of overlap is ignored, so rounding at touching edges costs no
    // size.
    return both.width * both.height > 0.5f;
  };
  shrink_.resize(factors_.size());
  // Each pass steps back at least one group or ends the search; factors only
  // fall, so every group at 1 bounds the passes.
  const int steps = int(std::ceil((HudScale::kMax - HudScale::kMin) / std::max(step, 0.01f)));
  const int passes = steps * int(std::max<size_t>(factors_.size(), 1)) + 1;
  for (int pass = 0; pass < passes; ++pass) {
    // Groups are only marked during the checks and shrunk afterwards, so the order of members does
    // not affect a pass.
    std::fill(shrink_.begin(), shrink_.end(), 0);
    for (Member& e : members_) {
      e.counts = e.rect && (e.condition < 0 || conditionShown_[size_t(e.condition)]);
      if (!e.counts) continue;
      // Measured afresh each pass, because the factors may have dropped since the last one.
      e.extent = Extent(*e.rect);
      const Rect on = e.extent.Intersect(screen);
      if (on.width * on.height < e.extent.width * e.extent.height - 0.5f) shrink_[e.group] = 1;
      for (const Rect& r : kept)
        if (meets(e.extent, r)) shrink_[e.group] = 1;
    }
    for (size_t a = 0; a < members_.size(); ++a)
      for (size_t b = a + 1; b < members_.size(); ++b) {
        const Member &x = members_[a], &y = members_[b];
        if (x.group == y.group || !(x.views & y.views) || !x.counts || !y.counts || !meets(x.extent, y.extent))
          continue;
        const float fx = factors_[x.group], fy = factors_[y.group];
        // The larger group gives way: 1.4 against 1.2 shrinks only the first, while equal factors
        // shrink both.
        if (fx >= fy - 1e-4f) shrink_[x.group] = 1;
        if (fy >= fx - 1e-4f) shrink_[y.group] = 1;
      }
    bool changed = false;
    for (size_t g = 0; g < factors_.size(); ++g)
      if (shrink_[g] && factors_[g] > 1.0f) {
        factors_[g] = std::max(1.0f, factors_[g] - step);
        changed = true;
      }
    // Nothing marked can shrink further, so any overlap left between groups already at 1 is
    // accepted.
    if (!changed) break;
  }
  solving_ = false;
}

}  // namespace sc
