#pragma once
// Every sound of the game, made once at start: the named effects the audio
// manager plays, the random impact sounds, the engine, horn and gun loops and the
// radio playlist.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace sc::content {

// Makes every sound (once per process; later calls keep the first set) and
// returns when all are made. Works with the background workers when they run.
void RegisterSounds();
// The window's start: every clip is handed out at once, not ready, and a worker
// below the main thread's priority makes them one by one (the interface sounds
// first, the menu theme next, the radio tracks last) while the window opens and
// the menu runs. A source playing a clip still being made holds at its start.
void StartMakingSounds();
// Once the menu is up: when the worker has not reached the menu's sounds yet (a
// busy machine), a helper at normal priority makes them.
void HurryMenuSounds();
// Stops the workers after the sound each is making and joins them (the run's
// end; a sound not made by then stays silent). A later start goes on with the rest.
void StopMakingSounds();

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
  // Whether every sound is made, and the number of background worker threads running.
  static bool allMade();
  static int workersRunning();
  // The background worker has made every sound but the radio's tracks and waits
  // for a source to ask for one.
  static bool waitingForRadio();
  // Drops every sound (tests and benchmarks that measure a fresh start).
  static void Clear();
};

}  // namespace sc::content
