#pragma once
// Decides how much sound to mix each frame for a device that plays a queue. The
// queue is kept about two frames deep: enough to ride out one slow frame, short
// enough that a shot is heard within a few tens of milliseconds of the trigger.
// The audio model advances by what is mixed, so over a run it follows the
// device's clock and never drifts ahead of what the speaker has played.
namespace sc {

class AudioPacer {
 public:
  explicit AudioPacer(int rate = 44100) : rate_(rate > 0 ? rate : 44100) {}

  // Frames to mix now, given the frame time and the frames still queued.
  int FramesToMix(float dt, int queuedFrames);
  // Frames the queue is topped up to at the current frame rate.
  int targetFrames() const;

  // Never queue less than this (a 120 Hz frame alone would underrun) or more than
  // that (a long frame must not leave a tenth of a second of old sound queued).
  static constexpr float kMinLatency = 0.03f;
  static constexpr float kMaxLatency = 0.1f;

 private:
  int rate_;
  float frameTime_ = 1.0f / 60.0f;  // smoothed, so one hitch does not double the queue
};

}  // namespace sc
