#pragma once
// Placing HUD elements over points of the 3D view (the combat markers).
#include "engine/core/Math.h"
#include "engine/ui/Ui.h"

namespace sc::combat {

// Moves a UI element so that its pivot lands on screen pixel `p`, whatever its
// anchors and parents are.
inline void SetScreenPosition(RectTransform& rt, Vec2 p) {
  Rect r = rt.WorldRect();
  Vec2 pivotNow = r.min() + Vec2(r.width, r.height) * rt.pivot;
  Canvas* cv = rt.canvas();
  float scale = cv ? cv->scaleFactor() : 1.0f;
  if (scale <= 0) return;
  rt.anchoredPosition += (p - pivotNow) / scale;
}

}  // namespace sc::combat
