#pragma once
// The look the player's machine can afford, kept with the other settings:
// "Quality" (0 low, 1 medium, 2 high) and "FrameCap" (0 thirty, 1 sixty, 2 no cap),
// ints in the preference store. A missing or damaged "Quality" means "not chosen
// yet": the window times its first frames of a 3D view and stores its pick. A damaged
// "FrameCap" reads as sixty. The window front end is the only reader that acts on
// them, so headless runs look and simulate the same whatever is stored.
#include <span>
#include <vector>

namespace sc {

enum class Quality { Low = 0, Medium = 1, High = 2 };
enum class FrameCap { Fps30 = 0, Fps60 = 1, Unlimited = 2 };

// What one quality level draws.
struct QualityProfile {
  float resolutionScale = 1;
  float particleScale = 1;
  float drawDistanceScale = 1;
  bool simpleLighting = false;
  bool smoothUpscale = true;      // the smaller 3D picture stretched smoothed (else pixel by pixel)
  float particleFillScreens = 0;  // see RenderQuality
};

class QualitySettings {
 public:
  // The first frames of a view load and warm the caches: they are left out of
  // the timing. Twenty timed frames (a third of a second at sixty) give a steady
  // median and keep the stretch drawn at the full look short.
  static constexpr int kWarmUpFrames = 10;
  static constexpr int kTimedFrames = 20;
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

// The first-run pick: times the frames that draw the 3D view, which is what the
// level decides (a menu under a full-screen picture costs the same at every
// level and would pick high for a machine its levels overwhelm).
class QualityTimer {
 public:
  // One finished frame: its time (ms, update and finished picture) and whether
  // it drew a camera's 3D view. True once, on the frame that ends the timing;
  // pick() holds the level from then on.
  bool Add(double frameMs, bool drewScene);
  bool done() const { return done_; }
  Quality pick() const { return pick_; }

 private:
  int warmUp_ = 0;
  bool done_ = false;
  Quality pick_ = Quality::Medium;
  std::vector<double> samples_;
};

}  // namespace sc
