#pragma once
// The run's audio manager with the game's sounds: every named effect, the impact
// sounds, the radio playlist and the daily reward jingle.
#include "engine/core/Scene.h"

namespace sc {
class AudioManager;
namespace content {
// Fixed levels of the two groups in the mix (dB), on top of the player's volumes.
inline constexpr float kMusicTrimDb = 0;
inline constexpr float kEffectsTrimDb = -2;
// Builds the manager in `s` unless the run already has one (it is kept across
// scene loads), in which case that one is returned. Every scene that plays sounds
// calls it, so a scene opened on its own (--scene) has its sounds as well.
AudioManager* BuildAudioManager(Scene& s);
}  // namespace content
}  // namespace sc
