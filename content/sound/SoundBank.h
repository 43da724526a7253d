#pragma once
// Every sound of the game, made once at start: the named effects the audio
// manager plays, the random impact sounds, the engine, horn and gun loops and the
// radio playlist.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace sc::content {

// Makes every sound (once per process; later calls keep the first set).
void RegisterSounds();

class SoundBank {
 public:
  // The clip of any sound by its exact name; null and one log line when unknown.
  static ClipRef Get(const std::string& name);
  static bool Has(const std::string& name);
  // Names for the audio manager's effect list, in a stable order.
  static std::vector<std::string> EffectNames();
  // Names of the engine, horn and gun loops.
  static std::vector<std::string> LoopNames();
  static std::vector<ClipRef> ImpactSounds();
  // The radio playlist, in play order.
  static std::vector<ClipRef> MusicTracks();
  // Seconds the last RegisterSounds spent making the sounds.
  static float synthesisSeconds();
  // Drops every sound (tests and benchmarks that measure a fresh start).
  static void Clear();
};

}  // namespace sc::content
