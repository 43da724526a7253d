/*
 * Plays and stops the AudioSource that Start finds; without one, both calls do nothing.
 */
#include "game/audio/CarHorn.h"

#include "engine/core/SceneObject.h"

namespace sc {

void CarHorn::Start() { source = GetComponent<AudioSource>(); }

void CarHorn::PlayHorn() {
  if (source) source->Play();
}

void CarHorn::StopHorn() {
  if (source) source->Stop();
}

}  // namespace sc
