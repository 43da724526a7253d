/*
 * Picks a resolution step from frame times: one step down after repeated late frames, one step
 * back up after a long enough calm or roomy spell.
 */
#include "engine/render/ResolutionGovernor.h"

#include <algorithm>
#include <bit>

namespace sc {

bool ResolutionGovernor::Add(double frameMs, double targetMs, bool drewScene) {
  // The negated tests also turn away NaN; with a 16 ms target, frames of 48 ms or more are
  // ignored.
  if (!drewScene || !(targetMs > 0) || !(frameMs >= 0) || frameMs >= 3 * targetMs) return false;
  const bool late = frameMs > (swapWaits_ ? targetMs * 1.05 : targetMs);
  late_ = ((late_ << 1) | (late ? 1u : 0u)) & ((1u << kWindow) - 1);
  if (hold_ > 0) --hold_;
  calm_ = late ? 0 : calm_ + 1;
  roomy_ = frameMs < targetMs * (2.0 / 3.0) ? roomy_ + 1 : 0;
  if (sinceTryUp_ >= 0 && ++sinceTryUp_ > kFailedTryWithin) {
    // The last try up held: the next one may come after the first calm spell.
    sinceTryUp_ = -1;
    calmNeeded_ = kFirstCalm;
  }
  auto moveTo = [this](int step) {
    hold_ = step > step_ ? kHoldAfterDown : 0;
    step_ = step;
    late_ = 0;
    calm_ = 0;
    roomy_ = 0;
    return true;
  };
  constexpr int kLast = int(kSteps.size()) - 1;
  if (hold_ == 0 && std::popcount(late_) >= kLateInWindow && step_ < kLast) {
    if (sinceTryUp_ >= 0) {
      // A try up that soon ended in late frames doubles the calm needed before the next, up to
      // kLongestCalm.
      calmNeeded_ = std::min(calmNeeded_ * 2, kLongestCalm);
      sinceTryUp_ = -1;
    }
    return moveTo(step_ + 1);
  }
  if (step_ > 0 && (calm_ >= calmNeeded_ || roomy_ >= calmNeeded_ / 3)) {
    sinceTryUp_ = 0;
    return moveTo(step_ - 1);
  }
  return false;
}

}  // namespace sc
