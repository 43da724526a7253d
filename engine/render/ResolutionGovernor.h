#pragma once
// Holding the frame rate when the machine cannot: the 3D picture is drawn at
// fewer pixels while frames run late, and given its pixels back once they keep
// time. A phone that warms up, a machine busy with other work or a level's
// heaviest moment costs a little sharpness instead of stutter.
//
// It only ever sees frame times, so it works the same whatever the display does:
// - A frame is late when its work took longer than the frame's target. Where
//   the swap waits for the display's refresh (vsync), a frame that kept time
//   measures about the target itself, so there only frames over a twentieth past
//   it (17.5 ms at sixty) are late.
//   Frames of three targets or more are a scene load or a hitch the picture's
//   size did not cause: they are left out.
// - Two late frames among the last thirty step the picture one size down; the
//   smaller size is given a sixth of a second before it is judged, so one heavy
//   moment costs one step, not all of them.
// - Going back up cannot be judged from the times alone (a vsynced frame looks
//   busy however little it did), so after a calm spell the governor tries one
//   size up. A try that ends in a step down within two seconds doubles the calm
//   spell asked for before the next try (up to half a minute), so a machine at
//   its limit settles instead of swinging; one that holds resets it. Frames that
//   all leave a third of their time spare (which a display without vsync shows)
//   try up after a third of the spell.
// Only frames that drew the 3D view count: a menu says nothing about a level.
#include <array>
#include <cstddef>
#include <cstdint>

namespace sc {

class ResolutionGovernor {
 public:
  // The sizes tried, as shares of the quality level's own 3D size (each
  // about 70% of the pixels of the one before).
  static constexpr std::array<float, 5> kSteps{1.0f, 0.85f, 0.72f, 0.6f, 0.5f};
  static constexpr int kWindow = 30;            // frames judged together
  static constexpr int kLateInWindow = 2;       // late frames in a window that step down
  static constexpr int kHoldAfterDown = 10;     // frames a smaller size plays before it is judged
  static constexpr int kFirstCalm = 180;        // calm frames before the first try up (3 s at sixty)
  static constexpr int kLongestCalm = 1800;     // the longest calm spell asked for (30 s)
  static constexpr int kFailedTryWithin = 120;  // a step down this soon after a try up fails it

  // One finished frame: its work time, the frame's target (both ms) and whether
  // it drew the 3D view. True when the share changed.
  bool Add(double frameMs, double targetMs, bool drewScene);
  // Whether the swap may wait for the display (true until told otherwise).
  void SetSwapWaits(bool waits) { swapWaits_ = waits; }
  // The share of the quality level's 3D size to draw at (1 = all of it).
  float share() const { return kSteps[size_t(step_)]; }
  int step() const { return step_; }
  // Back to the full size and the first calm spell (a new quality level).
  void Reset() {
    const bool waits = swapWaits_;
    *this = ResolutionGovernor{};
    swapWaits_ = waits;
  }

 private:
  bool swapWaits_ = true;
  int step_ = 0;
  uint32_t late_ = 0;  // one bit a judged frame, the newest lowest: set when late
  int hold_ = 0;       // frames still to play before a step down may be judged
  int calm_ = 0;       // frames since the last late one (or the last change)
  int roomy_ = 0;      // frames since the last one that left under a third of its time spare
  int calmNeeded_ = kFirstCalm;
  int sinceTryUp_ = -1;  // frames since the last try up, -1 when none is pending
};

}  // namespace sc
