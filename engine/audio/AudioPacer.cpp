/*
 * Turns a smoothed frame time into a queue length of two frames and returns how much is missing.
 */
#include "engine/audio/AudioPacer.h"

#include <algorithm>
#include <cmath>

namespace sc {

int AudioPacer::targetFrames() const {
  float seconds = std::clamp(2.0f * frameTime_, kMinLatency, kMaxLatency);
  return static_cast<int>(std::lround(seconds * float(rate_)));
}

int AudioPacer::FramesToMix(float dt, int queuedFrames) {
  if (std::isfinite(dt) && dt > 0) {
    float clamped = std::min(dt, kMaxLatency);
    // A 0.1 s hitch moves 1/60 s just to 0.025 s.
    frameTime_ += (clamped - frameTime_) * 0.1f;
  }
  int want = targetFrames() - std::max(0, queuedFrames);
  return std::max(0, want);
}

}  // namespace sc
