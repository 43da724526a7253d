#pragma once
// A tiny synthesiser for the game's sounds: oscillators, envelopes, filters and
// echoes on mono sample buffers. Everything is made in code at start, so the game
// ships no sound files. The noise generator is private to the synthesiser: making
// sounds never draws from the game's seeded random generator.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace sc::content::synth {

constexpr int kEffectRate = 44100;
// Music is mostly low and mid notes; half the rate halves the work at start.
constexpr int kMusicRate = 22050;

class Noise {
 public:
  explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1) {}
  float Next();    // -1..1
  float Next01();  // 0..1
  float Range(float lo, float hi) { return lo + (hi - lo) * Next01(); }

 private:
  uint32_t state_;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// One note or burst. Amplitude: a linear attack, then either a hold or an
// exponential decay, and a short release at the end so nothing clicks.
struct Tone {
  Wave wave = Wave::Sine;
  float freq = 440;   // Hz
  float freqEnd = 0;  // when set, the pitch glides exponentially to it
  float gain = 0.5f;
  float attack = 0.004f;  // seconds
  float decay = 0;        // seconds (time constant); 0 holds the level
  float release = 0.02f;  // seconds
  float duty = 0.5f;      // square waves
  float vibratoHz = 0;
  float vibratoDepth = 0;  // fraction of the frequency
  uint32_t seed = 1;       // noise waves
};

float MidiToHz(float note);

// Making a sound can be called off (the run ends while the background worker is
// in the middle of a song): once the flag set for this thread is up, every
// filter, mix and tone on a buffer does nothing, so the recipe returns within
// moments; what it returns then is thrown away. Null: never called off.
void SetCallOffFlag(const std::atomic<bool>* flag);
bool CalledOff();

class Buffer {
 public:
  Buffer(float seconds, int rate);
  int rate() const { return rate_; }
  int frames() const { return static_cast<int>(samples_.size()); }
  float seconds() const { return float(samples_.size()) / float(rate_); }
  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }
  int Frame(float seconds) const;

  // Adds a tone starting at `start` lasting `length` seconds (cut at the end).
  void Add(const Tone& t, float start, float length);
  // Adds another buffer (same rate) at `start` seconds, scaled.
  void Mix(const Buffer& other, float start, float gain = 1);

  // One-pole filters over [from, to) seconds (to < 0: the end).
  void LowPass(float hz, float from = 0, float to = -1);
  void HighPass(float hz, float from = 0, float to = -1);
  // A low-pass whose cutoff glides exponentially from hz0 to hz1 over the buffer.
  void LowPassSweep(float hz0, float hz1);
  // Resonant band-pass (state-variable), q about 0.5 (wide) .. 10 (narrow).
  void BandPass(float hz, float q);
  void BandPassSweep(float hz0, float hz1, float q);
  void Echo(float delay, float feedback, float wet);
  void Drive(float amount);  // soft saturation, for grit
  void Scale(float g);
  void Normalize(float peak);
  void FadeIn(float seconds);
  void FadeOut(float seconds);
  // Makes the buffer a seamless loop of `loopSeconds`: what rang past the loop
  // point is folded back onto its start, as if the loop had always been playing.
  void FoldLoop(float loopSeconds);
  // Runs filters over a seamless loop without a seam: they see the loop as if it
  // had been playing before (any process whose memory fades within one period).
  void Looped(const std::function<void(Buffer&)>& process);
  float Peak() const;

  ClipRef ToClip(const std::string& name) const&;
  // The same from a buffer that is done with: its samples move into the clip
  // rather than being copied (a song is several megabytes).
  ClipRef ToClip(const std::string& name) &&;
  // Stores the samples (limited to -1..1, as 16-bit PCM) and the rate in an
  // existing clip; the buffer is left empty.
  void MoveInto(AudioClip& clip) &&;

 private:
  int rate_;
  std::vector<float> samples_;
};

}  // namespace sc::content::synth
