// Menu clicks, chimes, jingles and fanfares.
#include <initializer_list>

#include "content/sound/SoundRecipes.h"

namespace sc::content::sounds {
namespace {
using synth::Buffer;
using synth::MidiToHz;
using synth::Wave;
// Synthesises the menu, reward and race cues from bells, detuned saws, plain tones and noise.
// Small helpers add one note or click at a given time, and the melodic recipes step a running time
// through a list of MIDI notes. Filters, drive and echo act on what the buffer holds when they are
// called, so layers meant to escape a filter are added later or mixed in from their own buffer.
// Normalize closes each recipe and fixes its level against the others. AddInterfaceSounds
// registers the functions by name without running them.
constexpr int kRate = synth::kEffectRate;

// A struck bell: a fundamental with two quickly fading inharmonic partials.
void Bell(Buffer& b, float start, float hz, float gain, float ring) {
  // Ring is the decay time of the fundamental, not the length of the note, which is six times
  // that. With ring 0.18 the fundamental sounds for 1.08 s and the partials for 0.54 and 0.36 s,
  // so the bell starts bright and ends as a pure tone.
  b.Add({.wave = Wave::Sine, .freq = hz, .gain = gain, .attack = 0.002f, .decay = ring}, start, ring * 6);
  b.Add({.wave = Wave::Sine, .freq = hz * 2.01f, .gain = gain * 0.35f, .attack = 0.001f, .decay = ring * 0.45f}, start,
        ring * 3);
  b.Add({.wave = Wave::Sine, .freq = hz * 3.02f, .gain = gain * 0.15f, .attack = 0.001f, .decay = ring * 0.2f}, start,
        ring * 2);
}

// A brass-like note: a saw with a soft attack, filtered later by the caller.
void Brass(Buffer& b, float start, float midi, float length, float gain) {
  float hz = MidiToHz(midi);
  b.Add({.wave = Wave::Saw,
         .freq = hz,
         .gain = gain,
         .attack = 0.03f,
         .release = 0.08f,
         .vibratoHz = 5.5f,
         .vibratoDepth = 0.004f},
        start, length);
  // The second saw is 0.4 percent sharp, so the pair beats slowly and sounds like more than one
  // player: about 2 Hz apart at MIDI 72.
  b.Add({.wave = Wave::Saw, .freq = hz * 1.004f, .gain = gain * 0.6f, .attack = 0.04f, .release = 0.08f}, start,
        length);
}

// The seed picks the noise waveform, so clicks in different sounds need not be identical.
void Tick(Buffer& b, float start, float gain, uint32_t seed) {
  b.Add({.wave = Wave::Noise, .gain = gain, .attack = 0.0005f, .decay = 0.004f, .release = 0.002f, .seed = seed}, start,
        0.02f);
}

Buffer ButtonClick() {
  Buffer b(0.08f, kRate);
  b.Add({.wave = Wave::Sine, .freq = 2200, .freqEnd = 1300, .gain = 0.6f, .attack = 0.001f, .decay = 0.012f}, 0, 0.07f);
  Tick(b, 0, 0.35f, 11);
  b.HighPass(300);
  b.Normalize(0.6f);
  return b;
}

Buffer BackButton() {
  Buffer b(0.12f, kRate);
  b.Add({.wave = Wave::Triangle, .freq = 900, .freqEnd = 480, .gain = 0.6f, .attack = 0.001f, .decay = 0.03f}, 0,
        0.11f);
  Tick(b, 0, 0.25f, 12);
  b.Normalize(0.55f);
  return b;
}

Buffer LabelSlide() {
  Buffer b(0.6f, kRate);
  // Attack and release take 0.54 s of the 0.58 s, so the noise swells and dies with hardly any
  // plateau while the band sweeps upwards.
  b.Add({.wave = Wave::Noise, .gain = 1, .attack = 0.22f, .release = 0.32f, .seed = 13}, 0, 0.58f);
  b.BandPassSweep(450, 3200, 1.4f);
  b.Normalize(0.45f);
  return b;
}

Buffer CarSelect() {
  Buffer b(0.35f, kRate);
  b.Add({.wave = Wave::Sine, .freq = 130, .freqEnd = 60, .gain = 0.7f, .attack = 0.001f, .decay = 0.05f}, 0, 0.2f);
  Tick(b, 0, 0.3f, 14);
  b.Add({.wave = Wave::Triangle, .freq = 660, .gain = 0.35f, .attack = 0.002f, .decay = 0.05f}, 0.02f, 0.09f);
  b.Add({.wave = Wave::Triangle, .freq = 990, .gain = 0.35f, .attack = 0.002f, .decay = 0.08f}, 0.11f, 0.22f);
  b.Normalize(0.6f);
  return b;
}

Buffer CarBought() {
  Buffer b(1.0f, kRate);
  b.Add({.wave = Wave::Noise, .gain = 0.6f, .attack = 0.0005f, .decay = 0.015f, .seed = 15}, 0, 0.06f);
  // This must come before the bells: it shapes only the opening click, and run later it would thin
  // out the chime as well.
  b.BandPass(3200, 1.5f);
  for (float hz : {MidiToHz(88), MidiToHz(91), MidiToHz(96)}) Bell(b, 0.06f, hz, 0.25f, 0.22f);
  float t = 0.3f;
  // The chord's notes return one by one, with a low C added in front, 0.07 s apart from 0.3 s on.
  for (float midi : {84.0f, 88.0f, 91.0f, 96.0f}) {
    Bell(b, t, MidiToHz(midi), 0.2f, 0.1f);
    t += 0.07f;
  }
  b.Echo(0.09f, 0.3f, 0.25f);
  b.Normalize(0.7f);
  return b;
}

Buffer CarHorn() {
  Buffer b(0.6f, kRate);
  // The two pitches are about a major third apart, the usual interval of a two-tone car horn.
  for (float hz : {370.0f, 466.0f})
    b.Add({.wave = Wave::Square, .freq = hz, .gain = 0.3f, .attack = 0.012f, .release = 0.05f}, 0, 0.55f);
  b.LowPass(1800);
  b.Drive(1.6f);
  b.Normalize(kHornPeak);  // the same level as the held horn
  return b;
}

Buffer CheckPoint() {
  Buffer b(1.0f, kRate);
  Bell(b, 0, MidiToHz(83), 0.45f, 0.18f);
  // The second bell is a fourth higher, louder and longer, so the pair rises and comes to rest on
  // it.
  Bell(b, 0.12f, MidiToHz(88), 0.5f, 0.28f);
  b.Normalize(0.7f);
  return b;
}

Buffer Cleared() {
  Buffer b(1.9f, kRate);
  float t = 0;
  for (float midi : {67.0f, 72.0f, 76.0f}) {
    // Notes last 0.16 s but start 0.14 s apart, so they overlap slightly and the run has no gaps.
    Brass(b, t, midi, 0.16f, 0.25f);
    t += 0.14f;
  }
  Brass(b, t, 79, 0.2f, 0.25f);
  // After three steps t is 0.42, so the final chord enters at 0.64 s and ends at 1.64 s, leaving
  // the rest of the 1.9 s for the echo and fade. Its four voices are quieter singly because they
  // add up.
  for (float midi : {72.0f, 76.0f, 79.0f, 84.0f}) Brass(b, t + 0.22f, midi, 1.0f, 0.16f);
  b.LowPass(2600);
  b.Drive(1.3f);
  b.Echo(0.13f, 0.25f, 0.2f);
  b.FadeOut(0.3f);
  b.Normalize(0.7f);
  return b;
}

Buffer Cymbal(float length, float gain, uint32_t seed) {
  Buffer c(length, kRate);
  c.Add({.wave = Wave::Noise, .gain = gain, .attack = 0.002f, .decay = length * 0.35f, .seed = seed}, 0, length);
  c.HighPass(5000);
  return c;
}

Buffer LevelComplete() {
  Buffer b(2.6f, kRate);
  float t = 0;
  for (float midi : {72.0f, 76.0f, 79.0f}) {
    Brass(b, t, midi, 0.14f, 0.25f);
    t += 0.13f;
  }
  for (float midi : {60.0f, 72.0f, 76.0f, 79.0f, 84.0f}) Brass(b, t, midi, 1.5f, 0.14f);
  // Only the brass is softened and driven. The snare roll and cymbal come after these two calls to
  // keep their high frequencies. The roll derives its seeds from the hit time, 35 ms apart, so
  // successive hits differ.
  b.LowPass(3000);
  b.Drive(1.3f);
  // A snare roll under the held chord.
  for (float r = t; r < t + 0.6f; r += 0.035f)
    b.Add({.wave = Wave::Noise, .gain = 0.12f, .attack = 0.001f, .decay = 0.02f, .seed = uint32_t(r * 1000) + 3}, r,
          0.04f);
  // The cymbal lands with the chord at 0.39 s and ends at 2.19 s, just before the 0.4 s fade
  // starts at 2.2 s.
  b.Mix(Cymbal(1.8f, 0.25f, 16), t);
  b.Echo(0.12f, 0.25f, 0.2f);
  b.FadeOut(0.4f);
  b.Normalize(0.75f);
  return b;
}

Buffer LevelFailed() {
  Buffer b(2.1f, kRate);
  float t = 0;
  // Three notes fall by semitones, 0.34 s apart and 0.32 s long, so they are slightly detached.
  // The last one starts at 1.02 s and sags two semitones further, over a bass two octaves below
  // its start.
  for (float midi : {67.0f, 66.0f, 65.0f}) {
    b.Add({.wave = Wave::Triangle, .freq = MidiToHz(midi), .gain = 0.4f, .attack = 0.02f, .release = 0.08f}, t, 0.32f);
    t += 0.34f;
  }
  b.Add({.wave = Wave::Triangle,
         .freq = MidiToHz(64),
         .freqEnd = MidiToHz(62),
         .gain = 0.4f,
         .attack = 0.02f,
         .release = 0.4f,
         .vibratoHz = 6,
         .vibratoDepth = 0.01f},
        t, 1.0f);
  b.Add({.wave = Wave::Sine, .freq = MidiToHz(40), .gain = 0.35f, .attack = 0.05f, .release = 0.5f}, t, 1.0f);
  b.LowPass(2500);
  b.Normalize(0.65f);
  return b;
}

Buffer Applause() {
  Buffer b(2.8f, kRate);
  synth::Noise pick(17);
  // About 70 very short bursts a second blur into a crowd. The fixed seed of pick makes the crowd
  // the same on each render, and the clap seeds 100 to 269 keep single claps from being copies.
  for (int i = 0; i < 170; ++i) {
    float t = pick.Range(0, 2.4f);
    b.Add({.wave = Wave::Noise,
           .gain = pick.Range(0.2f, 0.6f),
           .attack = 0.0008f,
           .decay = 0.006f,
           .seed = uint32_t(100 + i)},
          t, 0.02f);
  }
  b.BandPass(1500, 0.7f);
  b.HighPass(400);
  b.FadeIn(0.25f);
  b.FadeOut(1.0f);
  b.Normalize(0.6f);
  return b;
}

Buffer CoinSound() {
  Buffer b(0.42f, kRate);
  b.Add({.wave = Wave::Square, .freq = MidiToHz(83), .gain = 0.25f, .attack = 0.001f, .release = 0.005f}, 0, 0.07f);
  // The second tone starts exactly as the first ends. The first has no decay, only a 5 ms release,
  // which gives the abrupt upward jump.
  b.Add({.wave = Wave::Square, .freq = MidiToHz(88), .gain = 0.25f, .attack = 0.001f, .decay = 0.12f}, 0.07f, 0.34f);
  b.LowPass(6000);
  b.Normalize(0.5f);
  return b;
}

// Also looped by the menu's coin counter, so its tails wrap onto its start.
Buffer CoinJingle() {
  Buffer b(0.8f, kRate);
  float t = 0;
  for (float midi : {88.0f, 91.0f, 95.0f, 100.0f}) {
    Bell(b, t, MidiToHz(midi), 0.3f, 0.07f);
    t += 0.06f;
  }
  // The last bell starts at 0.18 s and rings until 0.6 s, so 0.1 s passes the loop point and is
  // added to the start. Normalize must follow, because that sum can raise the peak.
  b.FoldLoop(0.5f);
  b.Normalize(0.55f);
  return b;
}

Buffer DailyRewardClaimed() {
  Buffer b(1.6f, kRate);
  float t = 0;
  for (float midi : {72.0f, 76.0f, 79.0f, 84.0f, 88.0f}) {
    Bell(b, t, MidiToHz(midi), 0.3f, 0.18f);
    t += 0.08f;
  }
  // A separate buffer lets the 7 kHz high-pass leave the bells alone. Mixed in at 0.3 s, the
  // shimmer begins just before the last bell at 0.32 s.
  Buffer shimmer(1.2f, kRate);
  shimmer.Add({.wave = Wave::Noise, .gain = 0.2f, .attack = 0.1f, .decay = 0.3f, .seed = 18}, 0, 1.2f);
  shimmer.HighPass(7000);
  b.Mix(shimmer, 0.3f);
  b.Normalize(0.65f);
  return b;
}

// The reward calendar's own jingle.
Buffer DailyReward() {
  Buffer b(2.0f, kRate);
  // The two arrays are read in parallel and the loop count is a literal 7, so a changed tune means
  // editing all three. The lengths sum to 1.48 s; with its extra 0.1 s the last note ends at 1.58
  // s, leaving about 0.4 s for the echo.
  const float melody[] = {84, 86, 88, 91, 88, 91, 96};
  const float lengths[] = {0.12f, 0.12f, 0.12f, 0.2f, 0.12f, 0.2f, 0.6f};
  float t = 0;
  for (int i = 0; i < 7; ++i) {
    b.Add({.wave = Wave::Triangle, .freq = MidiToHz(melody[i]), .gain = 0.3f, .attack = 0.004f, .decay = 0.25f}, t,
          lengths[i] + 0.1f);
    Bell(b, t, MidiToHz(melody[i]), 0.12f, 0.1f);
    t += lengths[i];
  }
  b.Echo(0.15f, 0.3f, 0.25f);
  b.Normalize(0.65f);
  return b;
}

// Three short beeps a count apart, then a long high one on "GO".
Buffer RaceCountdown() {
  Buffer b(5.0f, kRate);
  for (float t : {0.0f, 1.4f, 2.8f})
    b.Add({.wave = Wave::Square, .freq = 660, .gain = 0.3f, .attack = 0.003f, .release = 0.02f}, t, 0.25f);
  // The long beep keeps the same 1.4 s spacing (3 * 1.4 = 4.2) and sits an octave above the
  // others. It ends at 4.9 s, so a wider spacing also needs a longer buffer.
  b.Add({.wave = Wave::Square, .freq = 1320, .gain = 0.3f, .attack = 0.003f, .release = 0.15f}, 4.2f, 0.7f);
  b.LowPass(4000);
  b.Normalize(0.55f);
  return b;
}
}  // namespace

// The menu loops CoinJingle too, yet it is entered as an Effect like the rest: its seamless ending
// comes from the recipe, not from the kind.
void AddInterfaceSounds(std::vector<Recipe>& out) {
  const SoundKind E = SoundKind::Effect;
  out.push_back({"Button Click", E, ButtonClick});
  out.push_back({"Back Button", E, BackButton});
  out.push_back({"Label Slide", E, LabelSlide});
  out.push_back({"CarSelect", E, CarSelect});
  out.push_back({"CarBought", E, CarBought});
  out.push_back({"CarHorn", E, CarHorn});
  out.push_back({"CheckPoint", E, CheckPoint});
  out.push_back({"Cleared", E, Cleared});
  out.push_back({"LevelComplete", E, LevelComplete});
  out.push_back({"LevelFailed", E, LevelFailed});
  out.push_back({"Applause", E, Applause});
  out.push_back({"CoinSound", E, CoinSound});
  out.push_back({"CoinJingle", E, CoinJingle});
  out.push_back({"DailyRewardClaimed", E, DailyRewardClaimed});
  out.push_back({"DailyReward", E, DailyReward});
  out.push_back({"RaceCountdown", E, RaceCountdown});
}

}  // namespace sc::content::sounds
