// The device queue stays about two frames deep, whatever the frame rate does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioPacer.h"

namespace sc {
namespace {

// A device that plays `rate` frames per second from its queue.
struct FakeDevice {
  int rate;
  double queued = 0;
  void Play(float seconds) { queued = std::max(0.0, queued - seconds * rate); }
};

TEST(AudioPacerTest, SteadyFramesKeepAShortQueueWithoutUnderruns) {
  for (float fps : {30.0f, 60.0f, 144.0f}) {
    SCOPED_TRACE(fps);
    const int rate = 48000;
    AudioPacer pacer(rate);
    FakeDevice dev{rate};
    double mixed = 0;
    int underruns = 0;
    for (int frame = 0; frame < int(fps * 10); ++frame) {
      int n = pacer.FramesToMix(1 / fps, int(dev.queued));
      dev.queued += n;
      mixed += n;
      dev.Play(1 / fps);
      if (frame > 10 && dev.queued <= 0) ++underruns;
      ASSERT_LE(dev.queued, AudioPacer::kMaxLatency * rate + 1);
    }
    EXPECT_EQ(underruns, 0);
    // Over ten seconds the mix kept pace with the device (the model's clock).
    EXPECT_NEAR(mixed / rate, 10.0, 0.15);
  }
}

TEST(AudioPacerTest, AHitchRefillsButNeverQueuesMoreThanTheCap) {
  AudioPacer pacer(44100);
  for (int i = 0; i < 60; ++i) pacer.FramesToMix(1 / 60.0f, 1500);
  int n = pacer.FramesToMix(2.0f, 0);  // a two-second load, the queue ran dry
  EXPECT_GT(n, 0);
  EXPECT_LE(n, int(AudioPacer::kMaxLatency * 44100) + 1);
}

TEST(AudioPacerTest, AStalledDeviceGetsNothingMore) {
  AudioPacer pacer(44100);
  int queued = 0;
  for (int i = 0; i < 100; ++i) queued += pacer.FramesToMix(1 / 60.0f, queued);
  EXPECT_LE(queued, pacer.targetFrames());
  EXPECT_EQ(pacer.FramesToMix(1 / 60.0f, queued + 10), 0);
}

TEST(AudioPacerTest, BadFrameTimesAreIgnored) {
  AudioPacer pacer(44100);
  int before = pacer.targetFrames();
  pacer.FramesToMix(NAN, 0);
  pacer.FramesToMix(-1, 0);
  EXPECT_EQ(pacer.targetFrames(), before);
}

}  // namespace
}  // namespace sc
