#include "game/core/QualitySettings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace sc {

namespace {
constexpr const char* kQuality = "Quality";
constexpr const char* kCap = "FrameCap";
constexpr int kNotStored = -1;

// A stored int in 0..2, or kNotStored (missing, another type or out of range).
int StoredLevel(const char* key) {
  if (!Prefs::HasKey(key)) return kNotStored;
  const int v = Prefs::GetInt(key, kNotStored);
  return v >= 0 && v <= 2 ? v : kNotStored;
}
}  // namespace

Quality QualitySettings::PickFromTimings(std::span<const double> frameMs) {
  std::vector<double> ok;
  ok.reserve(frameMs.size());
  for (double ms : frameMs)
    if (std::isfinite(ms) && ms >= 0) ok.push_back(ms);
  if (ok.empty()) return Quality::Medium;
  // The median: one frame held up by the system does not decide the level.
  auto mid = ok.begin() + std::ptrdiff_t(ok.size() / 2);
  std::nth_element(ok.begin(), mid, ok.end());
  const double median = *mid;
  if (median < kHighUnderMs) return Quality::High;
  if (median < kMediumUnderMs) return Quality::Medium;
  return Quality::Low;
}

bool QualityTimer::Add(double frameMs, bool drewScene) {
  if (done_ || !drewScene) return false;
  if (warmUp_ < QualitySettings::kWarmUpFrames) {
    ++warmUp_;
    return false;
  }
  if (samples_.capacity() == 0) samples_.reserve(QualitySettings::kTimedFrames);
  samples_.push_back(frameMs);
  if (int(samples_.size()) < QualitySettings::kTimedFrames) return false;
  pick_ = QualitySettings::PickFromTimings(samples_);
  done_ = true;
  return true;
}

QualityProfile QualitySettings::ProfileFor(Quality q) {
  switch (q) {
    case Quality::Low:
      // Half the width and height, stretched pixel by pixel: each 3D pixel
      // becomes an even 2x2 block (0.6 gave uneven blocks, and a quarter more
      // pixels to shade). On a software renderer smoothing the whole window costs
      // about as much as a fifth of the level's frame.
      // A shell bursting in front of the gun can cover the view with smoke many
      // times over; every level thins such bursts out past a budget, the lower
      // ones sooner.
      return {0.5f, 0.35f, 0.55f, true, false, 1.5f};
    case Quality::Medium:
      return {0.8f, 0.65f, 0.8f, false, true, 3.0f};
    case Quality::High:
      break;
  }
  // The full look thins a burst only past six views of smoke over each other,
  // where nothing behind it shows anyway; without a budget a shell bursting in
  // front of the gun made one frame in twenty-five late on a software renderer.
  QualityProfile high;
  high.particleFillScreens = 6.0f;
  return high;
}

const char* QualitySettings::Name(Quality q) {
  switch (q) {
    case Quality::Low:
      return "LOW";
    case Quality::Medium:
      return "MEDIUM";
    case Quality::High:
      break;
  }
  return "HIGH";
}

const char* QualitySettings::Name(FrameCap c) {
  switch (c) {
    case FrameCap::Fps30:
      return "30";
    case FrameCap::Fps60:
      return "60";
    case FrameCap::Unlimited:
      break;
  }
  return "UNLIMITED";
}

double QualitySettings::FrameCapTarget(FrameCap cap) {
  switch (cap) {
    case FrameCap::Fps30:
      return 1.0 / 30.0;
    case FrameCap::Fps60:
      return 1.0 / 60.0;
    case FrameCap::Unlimited:
      break;
  }
  return 0;
}

double QualitySettings::FrameCapWait(double elapsed, FrameCap cap) {
  const double target = FrameCapTarget(cap);
  if (target <= 0 || !std::isfinite(elapsed) || elapsed >= target * 0.9) return 0;
  return target - std::max(0.0, elapsed);
}

bool QualitySettings::chosen() { return StoredLevel(kQuality) != kNotStored; }

Quality QualitySettings::quality() {
  const int v = StoredLevel(kQuality);
  return v == kNotStored ? Quality::High : static_cast<Quality>(v);
}

FrameCap QualitySettings::frameCap() {
  const int v = StoredLevel(kCap);
  return v == kNotStored ? FrameCap::Fps60 : static_cast<FrameCap>(v);
}

void QualitySettings::SetQuality(Quality q) { Prefs::SetInt(kQuality, static_cast<int>(q)); }
void QualitySettings::SetFrameCap(FrameCap c) { Prefs::SetInt(kCap, static_cast<int>(c)); }

}  // namespace sc
