// The radio playlist: three short procedural tracks of distinct moods, each made of
// two-bar patterns that are rendered once and laid out into an arrangement.
#include <algorithm>
#include <string>

#include "content/sound/SoundRecipes.h"

namespace sc::content::sounds {
namespace {
using synth::Buffer;
using synth::MidiToHz;
using synth::Tone;
using synth::Wave;
constexpr int kRate = synth::kMusicRate;
constexpr int kStepsPerBar = 16;  // sixteenth notes
constexpr float kTail = 1.5f;     // seconds a pattern may ring past its end

enum Part : unsigned { Kick = 1, Snare = 2, Hat = 4, Bass = 8, Chords = 16, Lead = 32, All = 63 };
enum class ChordStyle { Pad, Chug };

struct Note {
  int step;
  float midi;
  int length;  // steps
};

struct Pattern {
  int bars = 2;
  // One character per sixteenth: 'x' accent, 'o' soft, anything else a rest.
  std::string kick{}, snare{}, hat{};
  std::vector<Note> bass{}, lead{};
  std::vector<std::vector<float>> chords{};  // one chord per bar
};

struct Play {
  int pattern;
  unsigned parts;
};

struct Song {
  float bpm;
  Wave leadWave = Wave::Square;
  float leadDuty = 0.5f;
  float leadCutoff = 3000;
  float leadGain = 0.22f;
  ChordStyle chordStyle = ChordStyle::Pad;
  float chordCutoff = 1400;
  float bassCutoff = 500;
  std::vector<Pattern> patterns{};
  std::vector<Play> arrangement{};
};

float StepSeconds(const Song& s) { return 60.0f / s.bpm / 4.0f; }

// One of the drum parts (0 kick, 1 snare, 2 hat); each has its own seeds, so
// the three come out the same whichever are made.
void Drum(Buffer& b, int part, const Pattern& p, float step, uint32_t seed) {
  auto hits = [&](const std::string& line, auto&& strike) {
    for (size_t i = 0; i < line.size(); ++i)
      if (line[i] == 'x' || line[i] == 'o') strike(float(i) * step, line[i] == 'x' ? 1.0f : 0.5f, uint32_t(i));
  };
  if (part == 0)
    hits(p.kick, [&](float t, float v, uint32_t) {
      b.Add({.wave = Wave::Sine, .freq = 150, .freqEnd = 42, .gain = 0.9f * v, .attack = 0.001f, .decay = 0.12f}, t,
            0.35f);
    });
  if (part == 1)
    hits(p.snare, [&](float t, float v, uint32_t i) {
      b.Add({.wave = Wave::Noise, .gain = 0.5f * v, .attack = 0.001f, .decay = 0.07f, .seed = seed + i}, t, 0.3f);
      b.Add({.wave = Wave::Triangle, .freq = 190, .freqEnd = 150, .gain = 0.3f * v, .attack = 0.001f, .decay = 0.04f},
            t, 0.15f);
    });
  if (part == 2)
    hits(p.hat, [&](float t, float v, uint32_t i) {
      b.Add({.wave = Wave::Noise, .gain = 0.25f * v, .attack = 0.0005f, .decay = 0.018f, .seed = seed * 7 + i}, t,
            0.08f);
    });
}

void Voices(Buffer& b, const std::vector<Note>& notes, float step, const Tone& base, float detune) {
  for (const Note& n : notes) {
    Tone t = base;
    t.freq = MidiToHz(n.midi);
    b.Add(t, float(n.step) * step, float(n.length) * step);
    if (detune > 0) {
      t.freq *= 1 + detune;
      t.gain *= 0.6f;
      b.Add(t, float(n.step) * step, float(n.length) * step);
    }
  }
}

void ChordPart(Buffer& b, const Song& s, const Pattern& p, float step) {
  for (size_t bar = 0; bar < p.chords.size(); ++bar) {
    float barStart = float(bar) * kStepsPerBar * step;
    for (float midi : p.chords[bar]) {
      float hz = MidiToHz(midi);
      if (s.chordStyle == ChordStyle::Pad) {
        Tone pad{.wave = Wave::Saw, .freq = hz, .gain = 0.07f, .attack = 0.25f, .release = 0.4f};
        b.Add(pad, barStart, kStepsPerBar * step + 0.3f);
        pad.freq = hz * 1.006f;
        b.Add(pad, barStart, kStepsPerBar * step + 0.3f);
      } else {
        for (int e = 0; e < kStepsPerBar; e += 2)
          b.Add({.wave = Wave::Square, .freq = hz, .gain = 0.08f, .attack = 0.002f, .decay = 0.09f, .release = 0.01f},
                barStart + float(e) * step, 1.6f * step);
      }
    }
  }
}

// Renders one part of a pattern (0 kick, 1 snare, 2 hat, 3 bass, 4 chords,
// 5 lead), filtered for its role.
Buffer RenderPart(const Song& s, const Pattern& p, uint32_t seed, int part) {
  float step = StepSeconds(s);
  float length = float(p.bars * kStepsPerBar) * step + kTail;
  Buffer b(length, kRate);
  switch (part) {
    case 0:
    case 1:
    case 2:
      Drum(b, part, p, step, seed);
      if (part == 1) b.HighPass(500);
      if (part == 2) b.HighPass(6000);
      break;
    case 3:
      Voices(b, p.bass, step, {.wave = Wave::Saw, .gain = 0.3f, .attack = 0.005f, .decay = 0.35f, .release = 0.03f},
             0.003f);
      b.LowPass(s.bassCutoff);
      b.LowPass(s.bassCutoff);
      break;
    case 4:
      ChordPart(b, s, p, step);
      b.LowPass(s.chordCutoff);
      if (s.chordStyle == ChordStyle::Chug) b.Drive(2.5f);
      break;
    default:
      Voices(b, p.lead, step,
             {.wave = s.leadWave,
              .gain = s.leadGain,
              .attack = 0.01f,
              .release = 0.05f,
              .duty = s.leadDuty,
              .vibratoHz = 5,
              .vibratoDepth = 0.003f},
             0);
      b.LowPass(s.leadCutoff);
      b.Echo(3 * step, 0.3f, 0.25f);
      break;
  }
  return b;
}

float SongSeconds(const Song& s) {
  float total = 0;
  for (const Play& play : s.arrangement) total += float(s.patterns[play.pattern].bars * kStepsPerBar) * StepSeconds(s);
  return total;
}

// Mixes the arrangement into `into`: each part of each pattern is made once and
// mixed in wherever it plays, then let go, so only one part (a pattern's length)
// is held beside the song while it is made. A part no play uses is not made.
void MixArrangement(const Song& s, uint32_t seed, Buffer& into) {
  const float step = StepSeconds(s);
  for (size_t i = 0; i < s.patterns.size(); ++i)
    for (int part = 0; part < 6; ++part) {
      bool played = false;
      for (const Play& play : s.arrangement) played |= size_t(play.pattern) == i && (play.parts & (1u << part)) != 0;
      if (!played) continue;
      const Buffer b = RenderPart(s, s.patterns[i], seed + uint32_t(i), part);
      float at = 0;
      for (const Play& play : s.arrangement) {
        if (size_t(play.pattern) == i && (play.parts & (1u << part))) into.Mix(b, at);
        at += float(s.patterns[play.pattern].bars * kStepsPerBar) * step;
      }
    }
}

Buffer RenderSong(const Song& s, uint32_t seed) {
  Buffer song(SongSeconds(s) + kTail, kRate);
  MixArrangement(s, seed, song);
  song.HighPass(20);
  // A gentle squash so the kicks do not set the level and the tune sits forward.
  song.Normalize(1.0f);
  song.Drive(1.6f);
  song.FadeOut(kTail + 0.5f);
  song.Normalize(0.7f);
  return song;
}

// Bright and upright: a marching band in C.
Buffer ConvoyMarch() {
  Song s{.bpm = 112, .leadWave = Wave::Saw, .leadCutoff = 2400, .leadGain = 0.18f};
  Pattern a{
      .kick = "x...x...x...x...x...x...x...x...",
      .snare = "....x.......x.oo....x.......x.xx",
      .hat = "x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.",
      .bass = {{0, 36, 3}, {4, 43, 3}, {8, 36, 3}, {12, 43, 3}, {16, 43, 3}, {20, 38, 3}, {24, 43, 3}, {28, 38, 3}},
      .lead = {{0, 67, 2},
               {2, 72, 2},
               {4, 76, 3},
               {7, 72, 1},
               {8, 67, 4},
               {12, 64, 4},
               {16, 74, 2},
               {18, 71, 2},
               {20, 67, 4},
               {24, 69, 2},
               {26, 71, 2},
               {28, 74, 4}},
      .chords = {{60, 64, 67}, {59, 62, 67}}};
  Pattern b = a;
  b.bass = {{0, 41, 3}, {4, 48, 3}, {8, 41, 3}, {12, 48, 3}, {16, 43, 3}, {20, 38, 3}, {24, 43, 3}, {28, 47, 3}};
  b.lead = {{0, 65, 2},  {2, 69, 2},  {4, 72, 4},  {8, 69, 2},  {10, 72, 2}, {12, 77, 4},
            {16, 76, 2}, {18, 74, 2}, {20, 71, 2}, {22, 67, 2}, {24, 74, 6}, {30, 71, 2}};
  b.chords = {{60, 65, 69}, {59, 62, 67}};
  Pattern end{.bars = 1,
              .kick = "x...............",
              .snare = "xooooooooooox...",
              .hat = "",
              .bass = {{0, 36, 12}},
              .lead = {{0, 72, 12}},
              .chords = {{60, 64, 67}}};
  s.patterns = {a, b, end};
  s.arrangement = {
      {0, Kick | Snare | Hat | Bass}, {0, All}, {0, All}, {1, All}, {1, All}, {0, All & ~Lead}, {1, All}, {2, All}};
  return RenderSong(s, 71);
}

// Slow and watchful: a minor-key patrol at night.
Buffer NightRecon() {
  Song s{.bpm = 84,
         .leadWave = Wave::Triangle,
         .leadCutoff = 2000,
         .leadGain = 0.3f,
         .chordCutoff = 900,
         .bassCutoff = 350};
  Pattern a{.kick = "x.........x.....x.........x.....",
            .snare = "",
            .hat = "..o...o...o...o...o...o...o...o.",
            .bass = {{0, 33, 1},
                     {2, 33, 1},
                     {4, 33, 1},
                     {6, 33, 1},
                     {8, 33, 1},
                     {10, 33, 1},
                     {12, 33, 1},
                     {14, 33, 1},
                     {16, 29, 1},
                     {18, 29, 1},
                     {20, 29, 1},
                     {22, 29, 1},
                     {24, 29, 1},
                     {26, 29, 1},
                     {28, 29, 1},
                     {30, 29, 1}},
            .lead = {{0, 76, 6}, {6, 74, 2}, {8, 72, 8}, {16, 71, 4}, {20, 72, 4}, {24, 69, 8}},
            .chords = {{57, 60, 64}, {53, 57, 60}}};
  Pattern b = a;
  b.snare = "............o...............x...";
  b.bass.clear();
  for (int i = 0; i < 16; i += 2) b.bass.push_back({i, 38, 1});
  for (int i = 16; i < 32; i += 2) b.bass.push_back({i, 40, 1});
  b.lead = {{0, 77, 8}, {8, 76, 8}, {16, 74, 4}, {20, 76, 4}, {24, 68, 8}};
  b.chords = {{50, 53, 57}, {52, 56, 59}};
  Pattern end{
      .bars = 1, .kick = "x...............", .bass = {{0, 33, 14}}, .lead = {{0, 69, 14}}, .chords = {{57, 60, 64}}};
  s.patterns = {a, b, end};
  s.arrangement = {{0, Chords | Hat}, {0, Chords | Hat | Bass | Kick}, {0, All}, {1, All}, {0, All},
                   {1, All},          {2, Chords | Bass | Lead}};
  return RenderSong(s, 83);
}

// Fast and heavy: chugging chords and a driving beat in E minor.
Buffer IronThunder() {
  Song s{.bpm = 140,
         .leadWave = Wave::Square,
         .leadDuty = 0.3f,
         .leadCutoff = 3200,
         .leadGain = 0.16f,
         .chordStyle = ChordStyle::Chug,
         .chordCutoff = 1600,
         .bassCutoff = 450};
  Pattern a{
      .kick = "x.x...x.x.x...x.x.x...x.x.x...x.",
      .snare = "....x.......x.......x.......x.o.",
      .hat = "xoxoxoxoxoxoxoxoxoxoxoxoxoxoxoxo",
      .lead = {{0, 76, 4}, {4, 74, 2}, {6, 71, 2}, {8, 67, 4}, {12, 69, 4}, {16, 71, 6}, {22, 67, 2}, {24, 64, 8}},
      .chords = {{40, 47, 52}, {36, 43, 48}}};
  for (int i = 0; i < 16; i += 2) a.bass.push_back({i, 28, 2});
  for (int i = 16; i < 32; i += 2) a.bass.push_back({i, 24, 2});
  Pattern b = a;
  b.bass.clear();
  for (int i = 0; i < 16; i += 2) b.bass.push_back({i, 26, 2});
  for (int i = 16; i < 32; i += 2) b.bass.push_back({i, 35, 2});
  b.lead = {{0, 78, 4}, {4, 76, 2}, {6, 74, 2}, {8, 69, 8}, {16, 71, 4}, {20, 74, 4}, {24, 78, 4}, {28, 83, 4}};
  b.chords = {{38, 45, 50}, {35, 42, 47}};
  Pattern end{.bars = 1,
              .kick = "x...............",
              .snare = "x...............",
              .bass = {{0, 28, 12}},
              .chords = {{40, 47, 52}}};
  s.patterns = {a, b, end};
  s.arrangement = {{0, Kick | Hat | Bass},
                   {0, Kick | Snare | Hat | Bass | Chords},
                   {0, All},
                   {1, All},
                   {0, All},
                   {1, All},
                   {1, All & ~Lead},
                   {0, All},
                   {2, Kick | Snare | Bass | Chords}};
  return RenderSong(s, 97);
}
// The main menu's bed: slow pads, a soft bass and a brushed hat in D minor, made
// as a seamless loop (what rings past the end folds back onto the start) so it can
// play for as long as the player browses. Quieter than the radio tracks, so the
// menu clicks and the garage engine stay in front.
Buffer MenuTheme() {
  Song s{.bpm = 76,
         .leadWave = Wave::Triangle,
         .leadCutoff = 1600,
         .leadGain = 0.12f,
         .chordCutoff = 800,
         .bassCutoff = 300};
  Pattern a{.kick = "x...............x...............",
            .hat = "....o.......o.......o.......o...",
            .bass = {{0, 38, 8}, {8, 38, 6}, {16, 34, 8}, {24, 36, 6}},
            .lead = {{0, 69, 8}, {8, 72, 8}, {16, 70, 12}},
            .chords = {{50, 53, 57}, {46, 50, 53}}};
  Pattern b = a;
  b.bass = {{0, 41, 8}, {8, 41, 6}, {16, 33, 8}, {24, 33, 6}};
  b.lead = {{0, 72, 8}, {8, 74, 4}, {12, 72, 4}, {16, 69, 16}};
  b.chords = {{53, 57, 60}, {45, 49, 52}};
  s.patterns = {a, b};
  s.arrangement = {{0, Chords | Bass | Hat}, {1, Chords | Bass | Hat}, {0, All}, {1, All}};
  const float total = SongSeconds(s);
  Buffer loop(total + kTail, kRate);
  MixArrangement(s, 61, loop);
  loop.FoldLoop(total);
  loop.Looped([](Buffer& b) { b.HighPass(30); });
  loop.Normalize(0.7f);
  return loop;
}
}  // namespace

void AddMusic(std::vector<Recipe>& out) {
  // A loop, not a radio track: it plays on the menu's own source.
  out.push_back({"Menu Theme", SoundKind::Loop, MenuTheme});
  out.push_back({"Convoy March", SoundKind::Music, ConvoyMarch});
  out.push_back({"Night Recon", SoundKind::Music, NightRecon});
  out.push_back({"Iron Thunder", SoundKind::Music, IronThunder});
}

}  // namespace sc::content::sounds
