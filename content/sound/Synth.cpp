/*
 * Builds mono sounds as float samples and turns them into 16-bit clips. A Buffer starts as
 * silence, tones and other buffers are summed into it, filters and level changes rework it in
 * place, and MoveInto converts the result, so the order of calls shapes the sound. Times in
 * seconds go through Frame for placing and ranges, which keeps them inside the buffer. The shared
 * state is a sine table built on first use and a call-off pointer held per thread.
 */
#include "content/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace sc::content::synth {
namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr int kTableSize = 4096;

// Table sine: the music alone evaluates millions of oscillator samples at start.
const std::array<float, kTableSize + 1>& SineTable() {
  // One entry more than the table size, so that interpolation may read k + 1 when the phase is
  // just below 1.
  static const auto table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i) t[i] = std::sin(kTwoPi * float(i) / float(kTableSize));
    return t;
  }();
  return table;
}

// Soft saturation without std::tanh: a rational curve that stays within -1..1.
inline float SoftClip(float x) {
  // The curve reaches exactly 1 at x = 3 (3 * 36 / 108), so the cut-off joins it without a step.
  if (x > 3) return 1;
  if (x < -3) return -1;
  float x2 = x * x;
  return x * (27 + x2) / (27 + 9 * x2);
}

// The inner loop of a tone, one per wave shape so that no switch runs per sample
// (this runs for millions of samples at start, in debug builds too).
template <Wave W>
void RenderTone(float* out, int n, const Tone& t, int rate, float length) {
  const float* table = SineTable().data();
  Noise noise(t.seed);
  const float dt = 1.0f / float(rate);
  // The glide is a constant factor per sample: 440 to 880 Hz over one second multiplies the pitch
  // by 2^(1/44100) each sample at 44100 Hz.
  const float glideMul =
      t.freqEnd > 0 && t.freq > 0 ? std::exp(std::log(t.freqEnd / t.freq) / std::max(length, 1e-4f) * dt) : 1.0f;
  const float decayMul = t.decay > 0 ? std::exp(-dt / t.decay) : 1.0f;
  // Zero attack or release is allowed: steady loop tones must not dip at the seam.
  const int attackFrames = std::max(0, static_cast<int>(t.attack * float(rate)));
  const int releaseFrames = std::max(0, static_cast<int>(t.release * float(rate)));
  // With no release this equals n and the fade never runs. A release longer than the tone makes it
  // negative, so the fade is already under way at the first sample and full gain is never reached.
  const int releaseStart = n - releaseFrames;
  const bool vibrato = t.vibratoDepth > 0;
  const float vibStep = t.vibratoHz * dt;
  float freq = t.freq, phase = 0, level = t.gain, vibPhase = 0;
  for (int i = 0; i < n; ++i) {
    float x;
    if constexpr (W == Wave::Sine) {
      float p = phase * kTableSize;
      int k = static_cast<int>(p);
      x = table[k] + (table[k + 1] - table[k]) * (p - float(k));
    } else if constexpr (W == Wave::Triangle) {
      x = phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    } else if constexpr (W == Wave::Square) {
      x = phase < t.duty ? 1.0f : -1.0f;
    } else if constexpr (W == Wave::Saw) {
      x = 2 * phase - 1;
    } else {
      x = noise.Next();
    }
    // The decay starts only once the attack is over, as the level is left alone during the ramp.
    // The release multiplies whatever remains, ending at 1 / (releaseFrames + 1) of it.
    float env = level;
    if (i < attackFrames)
      env *= float(i) / float(attackFrames);
    else
      level *= decayMul;
    if (i >= releaseStart) env *= float(n - i) / float(releaseFrames + 1);
    out[i] += x * env;
    if constexpr (W != Wave::Noise) {
      float f = freq;
      if (vibrato) {
        float p = vibPhase * kTableSize;
        int k = static_cast<int>(p);
        f *= 1 + t.vibratoDepth * (table[k] + (table[k + 1] - table[k]) * (p - float(k)));
        vibPhase += vibStep;
        if (vibPhase >= 1) vibPhase -= 1;
      }
      freq *= glideMul;
      phase += f * dt;
      while (phase >= 1) phase -= 1;
    }
  }
}

// Gives the share of the previous output a one-pole filter keeps: 1000 Hz at a rate of 44100 gives
// about 0.867. A lower cutoff gives a larger share and so a slower filter.
float OnePoleCoef(float hz, int rate) {
  float x = std::exp(-kTwoPi * std::max(1.0f, hz) / float(rate));
  return std::clamp(x, 0.0f, 0.9999f);
}
}  // namespace

float Noise::Next() { return Next01() * 2 - 1; }

float Noise::Next01() {
  // xorshift32: fast, and the same sounds on every machine.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The upper 24 bits fit a float exactly, so the result stays below 1; converting all 32 bits
  // could round up to it.
  return float(state_ >> 8) / float(1u << 24);
}

float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

namespace {
// Per thread, so a thread that set no flag keeps making its sound while another is called off. The
// flag is not owned and must outlive its use here.
thread_local const std::atomic<bool>* tCallOff = nullptr;
}  // namespace

void SetCallOffFlag(const std::atomic<bool>* flag) { tCallOff = flag; }
bool CalledOff() { return tCallOff && tCallOff->load(std::memory_order_relaxed); }

Buffer::Buffer(float seconds, int rate) : rate_(rate > 0 ? rate : kEffectRate) {
  samples_.assign(static_cast<size_t>(std::lround(std::max(0.0f, seconds) * float(rate_))), 0.0f);
}

// The buffer's size itself is a valid result, since it serves as an exclusive end.
int Buffer::Frame(float seconds) const {
  long f = std::lround(double(seconds) * rate_);
  return static_cast<int>(std::clamp<long>(f, 0, long(samples_.size())));
}

// A tone running past the buffer's end is shortened, and its release falls at the cut. The glide
// still follows the full length: 440 to 880 Hz over two seconds, cut after one, ends near 622 Hz.
void Buffer::Add(const Tone& t, float start, float length) {
  if (CalledOff()) return;
  int begin = Frame(start);
  int end = Frame(start + length);
  if (end <= begin) return;
  float* out = samples_.data() + begin;
  int n = end - begin;
  switch (t.wave) {
    case Wave::Sine:
      return RenderTone<Wave::Sine>(out, n, t, rate_, length);
    case Wave::Triangle:
      return RenderTone<Wave::Triangle>(out, n, t, rate_, length);
    case Wave::Square:
      return RenderTone<Wave::Square>(out, n, t, rate_, length);
    case Wave::Saw:
      return RenderTone<Wave::Saw>(out, n, t, rate_, length);
    case Wave::Noise:
      return RenderTone<Wave::Noise>(out, n, t, rate_, length);
  }
}

void Buffer::Mix(const Buffer& other, float start, float gain) {
  if (CalledOff()) return;
  int begin = Frame(start);
  // Frame never exceeds the size, so this subtraction cannot wrap; a start past the end mixes
  // nothing.
  int n = static_cast<int>(std::min(other.samples_.size(), samples_.size() - size_t(begin)));
  float* x = samples_.data() + begin;
  const float* y = other.samples_.data();
  for (int i = 0; i < n; ++i) x[i] += y[i] * gain;
}

void Buffer::LowPass(float hz, float from, float to) {
  if (CalledOff()) return;
  int a = Frame(from);
  int b = to < 0 ? frames() : Frame(to);
  float k = OnePoleCoef(hz, rate_);
  float* x = samples_.data();
  // The filter starts from silence at `from`, not from the sample before it.
  float y = 0;
  for (int i = a; i < b; ++i) {
    y = x[i] + (y - x[i]) * k;
    x[i] = y;
  }
}

void Buffer::HighPass(float hz, float from, float to) {
  if (CalledOff()) return;
  int a = Frame(from);
  int b = to < 0 ? frames() : Frame(to);
  float k = OnePoleCoef(hz, rate_);
  float* x = samples_.data();
  float low = 0;
  for (int i = a; i < b; ++i) {
    // Tracks the low part exactly as LowPass does; subtracting it leaves the highs.
    low = x[i] + (low - x[i]) * k;
    x[i] -= low;
  }
}

// Sweeps recompute their coefficient every few samples; the cutoff moves slowly
// against the sample rate, and the exp per sample was most of the work.
constexpr int kSweepBlock = 16;

void Buffer::LowPassSweep(float hz0, float hz1) {
  if (CalledOff()) return;
  int n = frames();
  if (n == 0) return;
  float* x = samples_.data();
  float y = 0;
  float ratio = std::log(std::max(1.0f, hz1) / std::max(1.0f, hz0));
  for (int block = 0; block < n; block += kSweepBlock) {
    // The cutoff moves by equal ratios: from 8000 to 500 Hz it stands at 2000 halfway. The state y
    // carries over between blocks, so only the coefficient steps.
    float k = OnePoleCoef(hz0 * std::exp(ratio * float(block) / float(n)), rate_);
    int end = std::min(n, block + kSweepBlock);
    for (int i = block; i < end; ++i) {
      y = x[i] + (y - x[i]) * k;
      x[i] = y;
    }
  }
}

void Buffer::BandPass(float hz, float q) { BandPassSweep(hz, hz, q); }

void Buffer::BandPassSweep(float hz0, float hz1, float q) {
  if (CalledOff()) return;
  int n = frames();
  if (n == 0) return;
  float* x = samples_.data();
  float damp = 1.0f / std::max(0.3f, q);
  float low = 0, band = 0;
  float ratio = std::log(std::max(1.0f, hz1) / std::max(1.0f, hz0));
  for (int block = 0; block < n; block += kSweepBlock) {
    // The cap below is about 6785 Hz at a rate of 44100, so a higher centre is filtered there
    // instead.
    float hz = hz0 * std::exp(ratio * float(block) / float(n));
    // The Chamberlin filter is stable only well below a sixth of the rate.
    float f = 2 * std::sin(3.14159265f * std::min(hz, float(rate_) / 6.5f) / float(rate_));
    int end = std::min(n, block + kSweepBlock);
    for (int i = block; i < end; ++i) {
      low += f * band;
      float high = x[i] - low - damp * band;
      band += f * high;
      x[i] = band;
    }
  }
}

void Buffer::Echo(float delay, float feedback, float wet) {
  if (CalledOff()) return;
  int d = std::max(1, static_cast<int>(delay * rate_));
  int n = frames();
  std::vector<float> line(samples_.size(), 0.0f);
  float* x = samples_.data();
  float* l = line.data();
  for (int i = 0; i < n; ++i) {
    float back = i >= d ? l[i - d] : 0.0f;
    // Stored before x[i] gets its echo, so `wet` does not feed back. With feedback 0.5 and wet 0.4
    // a click of 1 returns as 0.4, 0.2, 0.1; echoes past the buffer's end are lost.
    l[i] = x[i] + back * feedback;
    x[i] += back * wet;
  }
}

void Buffer::Drive(float amount) {
  if (CalledOff()) return;
  // Keeps a full-scale sample at 1 while lifting quieter ones: with amount 3, 0.5 becomes about
  // 0.93.
  float norm = 1.0f / SoftClip(std::max(0.01f, amount));
  float* x = samples_.data();
  for (int i = 0, n = frames(); i < n; ++i) x[i] = SoftClip(x[i] * amount) * norm;
}

void Buffer::Scale(float g) {
  for (float& s : samples_) s *= g;
}

float Buffer::Peak() const {
  float p = 0;
  for (float s : samples_) p = std::max(p, std::fabs(s));
  return p;
}

void Buffer::Normalize(float peak) {
  if (CalledOff()) return;
  float p = Peak();
  // A silent buffer is left alone, as dividing by its peak would blow up.
  if (p > 1e-6f) Scale(peak / p);
}

void Buffer::FadeIn(float seconds) {
  int n = std::min(frames(), std::max(1, static_cast<int>(seconds * rate_)));
  for (int i = 0; i < n; ++i) samples_[i] *= float(i) / float(n);
}

void Buffer::FadeOut(float seconds) {
  int n = std::min(frames(), std::max(1, static_cast<int>(seconds * rate_)));
  int start = frames() - n;
  for (int i = 0; i < n; ++i) samples_[start + i] *= float(n - i) / float(n);
}

void Buffer::FoldLoop(float loopSeconds) {
  if (CalledOff()) return;
  int loop = Frame(loopSeconds);
  if (loop <= 0) return;
  // The modulo lets a tail span several periods: with a loop of 100 frames, frame 250 lands on 50.
  for (int i = loop; i < frames(); ++i) samples_[i % loop] += samples_[i];
  samples_.resize(size_t(loop));
}

void Buffer::Looped(const std::function<void(Buffer&)>& process) {
  if (CalledOff()) return;
  size_t n = samples_.size();
  if (n == 0) return;
  // Two periods through the process; the second has the first as its history.
  samples_.resize(2 * n);
  std::copy(samples_.begin(), samples_.begin() + long(n), samples_.begin() + long(n));
  process(*this);
  // Drops the first period, where the filters started from silence. The process must leave at
  // least n samples for this.
  samples_.erase(samples_.begin(), samples_.begin() + long(n));
  samples_.resize(n);
}

// The temporary copy selects the && overload; calling it on *this would recurse forever.
ClipRef Buffer::ToClip(const std::string& name) const& { return Buffer(*this).ToClip(name); }

ClipRef Buffer::ToClip(const std::string& name) && {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  std::move(*this).MoveInto(*c);
  return c;
}

void Buffer::MoveInto(AudioClip& clip) && {
  clip.frequency = rate_;
  clip.samples.clear();
  clip.pcm.resize(samples_.size());
  for (size_t i = 0; i < samples_.size(); ++i)
    clip.pcm[i] = int16_t(std::lround(std::clamp(samples_[i], -1.0f, 1.0f) * 32767.0f));
  samples_ = std::vector<float>();  // the floats are given back at once
}

}  // namespace sc::content::synth
