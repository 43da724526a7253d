#pragma once
// Aiming a gun through an aim axis ("Mouse X", "Mouse Y") the way a player learns
// a new touch screen: it does not know how far, or even which way, the gun turns per
// unit of drag, so it watches how the aim error moved after each drag and scales
// the next one by what it saw. A player's sensitivity setting, an inverted axis or
// a different gun all come out right after a few frames.
//
// A moving target drifts between frames whatever the gun does, so the gain is
// learnt from how the error's change differed between two different drags (the
// drift cancels out), and the drift itself is led: the drag also covers how far
// the target will have moved by the next frame.
namespace sc::app {

class AimServo {
 public:
  float probe = 0.15f;    // first drags while nothing has been learnt yet
  float maxStep = 4.0f;   // largest drag in one frame
  float response = 0.6f;  // share of the error a drag tries to remove
  bool wraps = false;     // the error is a heading (wraps at +-180 degrees)

  // Degrees off target on this axis now; returns this frame's drag.
  float Command(float errorDegrees);
  // Another target: its error is not a continuation of the last one. What was
  // learnt about the gun is kept.
  void NewTarget();
  void Reset();
  // Degrees of error removed per unit of drag, as learnt (0: not yet).
  float gain() const { return gain_; }

 private:
  void Learn(float error);

  float gain_ = 0;
  float drift_ = 0;  // degrees the error changes per frame by itself
  float lastError_ = 0, lastChange_ = 0;
  float lastDrag_ = 0, dragBefore_ = 0;
  bool haveLast_ = false, haveChange_ = false;
  int probes_ = 0;
  float probeWay_ = 1;  // 1: probe toward the target, -1: away from it
  int stalled_ = 0;     // frames in a row without getting closer
};

}  // namespace sc::app
