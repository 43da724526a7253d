#pragma once
// The look the player's machine can afford, kept with the other settings:
// "Quality" (0 low, 1 medium, 2 high) and "FrameCap" (0 thirty, 1 sixty, 2 no cap),
// ints in the preference store. A missing or damaged "Quality" means "not chosen
// yet": the window times its first frames and stores its pick. A damaged
// "FrameCap" reads as sixty. The window front end is the only reader that acts on
// them, so headless runs look and simulate the same whatever is stored.
#include <span>

namespace sc {

enum class Quality { Low = 0, Medium = 1, High = 2 };
enum class FrameCap { Fps30 = 0, Fps60 = 1, Unlimited = 2 };

// What one quality level draws.
struct QualityProfile {
  float resolutionScale = 1;
  float particleScale = 1;
  float drawDistanceScale = 1;
  bool simpleLighting = false;
};

class QualitySettings {
 public:
  // The first frames load and warm the caches: they are left out of the timing.
  static constexpr int kWarmUpFrames = 10;
  static constexpr int kTimedFrames = 30;
  // Median game time of a frame (update and draw, without the pacing wait), ms:
  // under the first is high, under the second medium, else low. A frame at sixty
  // a second has 16.7 ms, so high leaves half of it spare.
  static constexpr double kHighUnderMs = 8.0;
  static constexpr double kMediumUnderMs = 14.0;

  // The level for the timed frames; no timings (or only broken ones) give medium.
  static Quality PickFromTimings(std::span<const double> frameMs);
  static QualityProfile ProfileFor(Quality q);
  static const char* Name(Quality q);   // "LOW", "MEDIUM", "HIGH"
  static const char* Name(FrameCap c);  // "30", "60", "UNLIMITED"

  // Seconds to wait before the next frame when `elapsed` seconds went by since
  // the last one; 0 with no cap. A frame within a tenth of the target is not held
  // back, so a vsynced display is never slowed by rounding.
  static double FrameCapWait(double elapsed, FrameCap cap);
  static double FrameCapTarget(FrameCap cap);  // seconds a frame, 0 with no cap

  static bool chosen();      // a valid "Quality" is stored
  static Quality quality();  // the stored level; high until one is chosen
  static FrameCap frameCap();
  static void SetQuality(Quality q);
  static void SetFrameCap(FrameCap c);
};

}  // namespace sc
