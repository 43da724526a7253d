#pragma once
// The recipes behind the sound bank: each names a sound and makes its samples.
// Split by family so each file stays readable: interface and reward sounds,
// combat sounds, vehicle loops, music.
#include <functional>
#include <string>
#include <vector>

#include "content/sound/Synth.h"

namespace sc::content::sounds {

// Peak of the horns: dense square tones sound far louder than a chime of the
// same peak, so they are made quieter to sit with the other effects.
inline constexpr float kHornPeak = 0.33f;

enum class SoundKind {
  Effect,  // played by name through the audio manager's effect list
  Impact,  // the random hit sounds
  Loop,    // engine, horn and gun loops played on their own sources
  Music,   // the radio playlist, in play order
};

struct Recipe {
  std::string name;
  SoundKind kind;
  std::function<synth::Buffer()> make;
};

void AddInterfaceSounds(std::vector<Recipe>& out);
void AddCombatSounds(std::vector<Recipe>& out);
void AddVehicleSounds(std::vector<Recipe>& out);
void AddMusic(std::vector<Recipe>& out);

}  // namespace sc::content::sounds
