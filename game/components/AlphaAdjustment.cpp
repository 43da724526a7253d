/*
 * Runs the alpha up and down between 0 and 1 by frame time; at 0.5 per second a full cycle takes 4
 * s.
 */
#include "game/components/AlphaAdjustment.h"

#include "engine/core/Time.h"

namespace sc {

void AlphaAdjustment::Update() {
  const float step = alphaSpeed * Time::deltaTime();
  if (isIncreasing) {
    currentAlpha += step;
    if (currentAlpha >= 1) {
      // Overshoot from a long frame is dropped before the direction turns.
      currentAlpha = 1;
      isIncreasing = false;
    }
  } else {
    currentAlpha -= step;
    if (currentAlpha <= 0) {
      currentAlpha = 0;
      isIncreasing = true;
    }
  }
  if (targetImage) targetImage->color = targetImage->color.WithAlpha(currentAlpha);
}

}  // namespace sc
