#include "app/AutopilotAim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace sc::app {
namespace {
// Below this the axis seems not to move the gun at all (at a stop, or nothing
// learnt yet): keep probing instead of dividing by almost nothing.
constexpr float kMinGain = 0.02f;
// Two drags closer than this teach nothing: noise and drift swamp the difference.
constexpr float kMinTeachingStep = 0.02f;
// Frames of dragging without getting closer after which the lesson is doubted.
constexpr int kStallFrames = 45;
// Probes one way before trying the other.
constexpr int kProbesPerWay = 8;
}  // namespace

void AimServo::Learn(float error) {
  float change = error - lastError_;
  if (haveChange_ && std::fabs(lastDrag_ - dragBefore_) >= kMinTeachingStep) {
    // change = drift - gain * drag, with the drift about the same two frames running.
    float seen = -(change - lastChange_) / (lastDrag_ - dragBefore_);
    gain_ = gain_ == 0 ? seen : gain_ * 0.7f + seen * 0.3f;
  } else if (gain_ == 0 && std::fabs(lastDrag_) >= kMinTeachingStep) {
    gain_ = -change / lastDrag_;  // a first guess, as if the target stood still
  }
  if (std::fabs(gain_) >= kMinGain) drift_ = drift_ * 0.7f + (change + gain_ * lastDrag_) * 0.3f;
  lastChange_ = change;
  haveChange_ = true;
}

float AimServo::Command(float error) {
  if (haveLast_) {
    // A heading wraps at +-180: take the value nearest the last one, so a target
    // straight behind does not flip the gun from one way to the other each frame.
    if (wraps) {
      error = lastError_ + math::DeltaAngle(lastError_, error);
      if (std::fabs(error) > 270) error = math::DeltaAngle(0, error);
    }
    Learn(error);
    // A wrong lesson (learnt while the target jinked, or with the gun against its
    // stop) shows as dragging on and on without getting closer. Start again.
    bool closer = std::fabs(error) < std::fabs(lastError_) - 0.05f;
    stalled_ = std::fabs(error) > 1.0f && !closer ? stalled_ + 1 : 0;
    if (stalled_ >= kStallFrames) {
      gain_ = 0;
      drift_ = 0;
      stalled_ = 0;
    }
  }
  float drag;
  if (std::fabs(gain_) < kMinGain) {
    // Probe with drags of two sizes in turn, so the first lesson comes quickly,
    // toward the target first; a gun that does not move that way may be against
    // its stop, so after a while the other way.
    ++probes_;
    float size = probe * (probes_ % 2 ? 1.0f : 2.0f);
    if (probes_ % kProbesPerWay == 0) probeWay_ = -probeWay_;
    drag = (error >= 0 ? size : -size) * probeWay_;
  } else {
    drag = std::clamp((error * response + drift_) / gain_, -maxStep, maxStep);
  }
  dragBefore_ = lastDrag_;
  lastDrag_ = drag;
  lastError_ = error;
  haveLast_ = true;
  return drag;
}

void AimServo::NewTarget() {
  haveLast_ = false;
  stalled_ = 0;
  haveChange_ = false;
  drift_ = 0;
  lastDrag_ = dragBefore_ = 0;
}

void AimServo::Reset() {
  NewTarget();
  gain_ = 0;
  probes_ = 0;
  probeWay_ = 1;
}

}  // namespace sc::app
