#pragma once
// A free-look camera orbiting its target: the horizontal axis is the heading
// around the target in degrees (wrapping at 360), the vertical axis runs from 0
// (low, looking up at the target) to 1 (high, looking down on it). Touch drags
// and the mouse add to the axes; the camera follows the target every frame.
#include "kits/camera/VirtualCamera.h"

namespace sc {

struct OrbitAxis {
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wrap = false;  // wrap around the range instead of stopping at its ends

  void Set(float v);
  void Add(float delta) { Set(value + delta); }
  // Brings a value written straight into `value` back into the range.
  void Normalize() { Set(value); }
};

class OrbitCamera : public VirtualCamera {
 public:
  OrbitCamera();

  OrbitAxis xAxis{0, 0, 360, true};    // degrees around the target; 0 looks along +Z
  OrbitAxis yAxis{0.5f, 0, 1, false};  // 0 bottom of the orbit, 1 top
  float radius = 8;                    // distance from the look point
  float minPitch = -10;                // degrees at yAxis 0 (below the look point)
  float maxPitch = 70;                 // degrees at yAxis 1 (above it)
  // lookAtOffset (world axes here) lifts the look point above the target's origin.

  // Pitch in degrees for the current vertical axis value.
  float pitch() const;
  void UpdatePose() override;
};

}  // namespace sc
