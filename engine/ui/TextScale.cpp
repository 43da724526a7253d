/*
 * Clamps the player's text scale and searches downwards for the largest size that fits.
 */
#include "engine/ui/TextScale.h"

#include <algorithm>
#include <cmath>

namespace sc {

void TextScale::SetScale(float s) { scale_ = std::isfinite(s) ? std::clamp(s, kMin, kMax) : 1.0f; }

float TextScale::Fit(float base, const std::function<bool(float size)>& fits) {
  if (scale_ <= 1.0f || base <= 0) return base;
  constexpr int kSteps = 10;
  const float grow = base * (scale_ - 1.0f);
  // Base 20 at scale 1.5 tries 30, 29 and so on to 21.
  for (int i = kSteps; i > 0; --i) {
    const float size = base + grow * float(i) / kSteps;
    if (fits(size)) return size;
  }
  return base;
}

}  // namespace sc
