// Seamless loops played on the vehicles' and the gun's own sources: engines at
// idle and under way, the held horn and the anti-aircraft gun's firing stream.
#include <cmath>

#include "content/sound/SoundRecipes.h"

namespace sc::content::sounds {
namespace {
using synth::Buffer;
using synth::Wave;
constexpr int kRate = synth::kEffectRate;

struct Engine {
  float loop = 2.0f;       // seconds; a whole number of firing strokes fits in it
  float fireHz = 25;       // combustion strokes per second
  float toneRatio = 2.5f;  // body resonance as a multiple of the stroke rate
  float pulseDecay = 0.03f;
  float noise = 0.3f;  // intake and exhaust hiss per stroke
  float knock = 0;     // diesel clatter per stroke
  float lowpassHz = 600;
  float trackHz = 0;  // track-link clanks per second (tanks)
  float drive = 1.6f;
  uint32_t seed = 1;
};

// Each stroke is a short decaying burst; the strokes vary a little in strength so
// the engine sounds alive. Rendered as a circle of strokes, then filtered as a loop.
Buffer EngineLoop(const Engine& e) {
  const float tail = 0.3f;
  Buffer b(e.loop + tail, kRate);
  synth::Noise pick(e.seed);
  int strokes = std::max(1, static_cast<int>(std::lround(e.loop * e.fireHz)));
  float period = e.loop / float(strokes);
  float tone = e.toneRatio / period;
  for (int k = 0; k < strokes; ++k) {
    float t = k * period + pick.Range(-0.04f, 0.04f) * period;
    t = std::max(0.0f, t);
    float strength = pick.Range(0.75f, 1.0f);
    b.Add({.wave = Wave::Sine,
           .freq = tone,
           .freqEnd = tone * 0.8f,
           .gain = 0.8f * strength,
           .attack = 0.0015f,
           .decay = e.pulseDecay},
          t, e.pulseDecay * 6);
    b.Add({.wave = Wave::Noise,
           .gain = e.noise * strength,
           .attack = 0.001f,
           .decay = e.pulseDecay * 0.6f,
           .seed = e.seed * 977u + uint32_t(k)},
          t, e.pulseDecay * 4);
  }
  Buffer knock(e.loop + tail, kRate);
  if (e.knock > 0) {
    for (int k = 0; k < strokes; ++k)
      knock.Add({.wave = Wave::Noise,
                 .gain = e.knock * pick.Range(0.6f, 1.0f),
                 .attack = 0.0005f,
                 .decay = 0.004f,
                 .seed = e.seed * 131u + uint32_t(k)},
                k * period + 0.3f * period, 0.02f);
  }
  if (e.trackHz > 0) {
    int links = std::max(1, static_cast<int>(std::lround(e.loop * e.trackHz)));
    float gap = e.loop / float(links);
    for (int k = 0; k < links; ++k)
      knock.Add({.wave = Wave::Noise,
                 .gain = 0.5f * pick.Range(0.6f, 1.0f),
                 .attack = 0.0005f,
                 .decay = 0.012f,
                 .seed = e.seed * 733u + uint32_t(k)},
                k * gap, 0.06f);
  }
  b.FoldLoop(e.loop);
  knock.FoldLoop(e.loop);
  // A steady hum under the strokes at half the stroke rate, or the full rate when
  // half would not fit a whole number of cycles in the loop.
  float humHz = (strokes % 2 == 0 ? 0.5f : 1.0f) / period;
  b.Add({.wave = Wave::Sine, .freq = humHz, .gain = 0.25f, .attack = 0, .release = 0}, 0, e.loop);
  b.Looped([&](Buffer& x) {
    x.LowPass(e.lowpassHz);
    x.LowPass(e.lowpassHz * 1.5f);
    x.Drive(e.drive);
    x.HighPass(25);  // the one-sided strokes leave an offset the speaker cannot play
  });
  knock.Looped([](Buffer& x) { x.BandPass(2200, 1.2f); });
  b.Mix(knock, 0);
  b.Normalize(0.6f);
  return b;
}

Buffer JeepIdle() {
  return EngineLoop(
      {.fireHz = 28, .toneRatio = 2.5f, .pulseDecay = 0.03f, .noise = 0.25f, .lowpassHz = 480, .seed = 41});
}
Buffer JeepMoving() {
  return EngineLoop({.fireHz = 76,
                     .toneRatio = 2.0f,
                     .pulseDecay = 0.012f,
                     .noise = 0.5f,
                     .lowpassHz = 1100,
                     .drive = 2.0f,
                     .seed = 42});
}
Buffer TruckIdle() {
  return EngineLoop({.fireHz = 19,
                     .toneRatio = 3.0f,
                     .pulseDecay = 0.04f,
                     .noise = 0.3f,
                     .knock = 0.35f,
                     .lowpassHz = 420,
                     .seed = 43});
}
Buffer TruckMoving() {
  return EngineLoop({.fireHz = 46,
                     .toneRatio = 2.4f,
                     .pulseDecay = 0.018f,
                     .noise = 0.5f,
                     .knock = 0.3f,
                     .lowpassHz = 900,
                     .drive = 2.2f,
                     .seed = 44});
}
Buffer TankIdle() {
  return EngineLoop({.fireHz = 15,
                     .toneRatio = 2.8f,
                     .pulseDecay = 0.05f,
                     .noise = 0.35f,
                     .knock = 0.15f,
                     .lowpassHz = 320,
                     .drive = 2.0f,
                     .seed = 45});
}
Buffer TankMoving() {
  return EngineLoop({.fireHz = 36,
                     .toneRatio = 2.2f,
                     .pulseDecay = 0.025f,
                     .noise = 0.55f,
                     .lowpassHz = 650,
                     .trackHz = 9,
                     .drive = 2.4f,
                     .seed = 46});
}

// Held horn: both notes run a whole number of cycles in the loop, so no seam.
Buffer HornLoop() {
  Buffer b(1.0f, kRate);
  for (float hz : {370.0f, 466.0f})
    b.Add({.wave = Wave::Square, .freq = hz, .gain = 0.3f, .attack = 0, .release = 0}, 0, 1.0f);
  b.Looped([](Buffer& x) {
    x.LowPass(1800);
    x.Drive(1.6f);
  });
  // Two steady square tones are dense: this peak puts the held horn a few dB over
  // the music, where a 0.7 peak stood 15 dB over it.
  b.Normalize(kHornPeak);
  return b;
}

// The anti-aircraft gun's stream: twelve rounds a second, muted and unmuted by
// the gun while it plays on.
Buffer ArtilleryFire() {
  const float loop = 0.5f;
  const int rounds = 6;
  Buffer b(loop + 0.2f, kRate);
  for (int k = 0; k < rounds; ++k) {
    float t = k * loop / rounds;
    b.Add({.wave = Wave::Noise, .gain = 0.8f, .attack = 0.0003f, .decay = 0.01f, .seed = 50u + uint32_t(k)}, t, 0.06f);
    b.Add({.wave = Wave::Sine, .freq = 120, .freqEnd = 50, .gain = 0.9f, .attack = 0.0005f, .decay = 0.025f}, t, 0.1f);
    b.Add({.wave = Wave::Noise, .gain = 0.35f, .attack = 0.001f, .decay = 0.04f, .seed = 60u + uint32_t(k)}, t, 0.15f);
  }
  b.FoldLoop(loop);
  b.Looped([](Buffer& x) {
    x.LowPass(3500);
    x.Drive(2.0f);
    x.HighPass(25);
  });
  b.Normalize(0.8f);
  return b;
}
}  // namespace

void AddVehicleSounds(std::vector<Recipe>& out) {
  const SoundKind L = SoundKind::Loop;
  out.push_back({"JeepIdle", L, JeepIdle});
  out.push_back({"JeepMoving", L, JeepMoving});
  out.push_back({"TruckIdle", L, TruckIdle});
  out.push_back({"TruckMoving", L, TruckMoving});
  out.push_back({"TankIdle", L, TankIdle});
  out.push_back({"TankMoving", L, TankMoving});
  out.push_back({"HornLoop", L, HornLoop});
  out.push_back({"ArtilleryFire", L, ArtilleryFire});
}

}  // namespace sc::content::sounds
