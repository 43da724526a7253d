// The synthesiser's building blocks: pitch, filtering and seamless loops.
#include <gtest/gtest.h>

#include <cmath>

#include "content/sound/Synth.h"

namespace sc::content::synth {
namespace {

// Over a one-second buffer this count is the pitch in hertz. A rise needs a negative sample before
// it, so one at the very first sample goes uncounted; the callers allow a few counts of slack.
int RisingZeroCrossings(const Buffer& b) {
  int n = 0;
  const auto& s = b.samples();
  for (size_t i = 1; i < s.size(); ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++n;
  return n;
}

// The buffer must hold at least one frame, or this divides zero by zero.
float Rms(const Buffer& b) {
  double sum = 0;
  for (float s : b.samples()) sum += double(s) * s;
  return float(std::sqrt(sum / double(b.frames())));
}

TEST(SynthTest, TonesSoundAtTheirPitchAtBothRates) {
  struct Case {
    Wave wave;
    float hz;
    int rate;
  };
  for (Case c : {Case{Wave::Sine, 440, kEffectRate}, Case{Wave::Square, 220, kEffectRate},
                 Case{Wave::Saw, 110, kMusicRate}, Case{Wave::Triangle, 330, kMusicRate}}) {
    Buffer b(1.0f, c.rate);
    b.Add({.wave = c.wave, .freq = c.hz, .gain = 0.5f, .attack = 0, .release = 0}, 0, 1.0f);
    EXPECT_NEAR(RisingZeroCrossings(b), c.hz, 2) << c.hz << " Hz at " << c.rate;
  }
  EXPECT_FLOAT_EQ(MidiToHz(69), 440.0f);
  // Twelve semitones above note 69 is one octave, so 440 Hz doubles.
  EXPECT_NEAR(MidiToHz(81), 880.0f, 0.01f);
}

TEST(SynthTest, GlideEndsAtItsTargetPitch) {
  Buffer b(1.0f, kEffectRate);
  // Expected count is 600 / 1.386, about 433; a linear glide would average 500 and fail.
  b.Add({.wave = Wave::Sine, .freq = 200, .freqEnd = 800, .gain = 0.5f, .attack = 0, .release = 0}, 0, 1.0f);
  // Exponential glide: the average over the second is (800-200)/ln(4) Hz.
  EXPECT_NEAR(RisingZeroCrossings(b), 600.0f / std::log(4.0f), 3);
}

TEST(SynthTest, LowPassKeepsLowNotesAndCutsHighOnes) {
  auto filtered = [](float hz) {
    Buffer b(0.5f, kEffectRate);
    b.Add({.wave = Wave::Sine, .freq = hz, .gain = 0.5f, .attack = 0, .release = 0}, 0, 0.5f);
    // Taken first because LowPass changes the buffer in place; the ratio then cancels the tone's
    // own level.
    float before = Rms(b);
    b.LowPass(300);
    return Rms(b) / before;
  };
  EXPECT_GT(filtered(60), 0.9f);
  EXPECT_LT(filtered(6000), 0.1f);
}

TEST(SynthTest, FoldLoopWrapsTheRingingTailOntoTheStart) {
  Buffer b(1.5f, kEffectRate);
  // Sounds from 0.9 s to 1.3 s, so folding at 1 s wraps 0.3 s, thirty whole cycles, onto the
  // start.
  b.Add({.wave = Wave::Sine, .freq = 100, .gain = 0.5f, .attack = 0, .release = 0}, 0.9f, 0.4f);
  b.FoldLoop(1.0f);
  EXPECT_EQ(b.frames(), kEffectRate);
  // The part past 1 s now plays at the start: a sine of 0.5 has an RMS of 0.35.
  float head = 0;
  for (int i = 0; i < b.Frame(0.3f); ++i) head += b.samples()[i] * b.samples()[i];
  EXPECT_NEAR(std::sqrt(head / float(b.Frame(0.3f))), 0.354f, 0.02f);
  // Half a second lies after the wrapped tail ends at 0.3 s and before the tone begins at 0.9 s,
  // so it stays exactly silent.
  EXPECT_EQ(b.samples()[b.Frame(0.5f)], 0.0f);
}

TEST(SynthTest, NoiseIsRepeatableAndCentred) {
  Noise a(7), b(7);
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    float x = a.Next();
    ASSERT_EQ(x, b.Next());
    ASSERT_GE(x, -1.0f);
    ASSERT_LE(x, 1.0f);
    sum += x;
  }
  EXPECT_NEAR(sum / 10000, 0.0, 0.03);
}

}  // namespace
}  // namespace sc::content::synth
