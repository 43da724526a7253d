#pragma once
// The radio and a level's own music share the music group. Two tracks at once
// make a mess, so while the radio plays the mode's track fades out under it and
// it comes back when the radio is switched off; the HUD's radio switch shows the
// action it offers ("RADIO" while silent, "RADIO OFF" while playing), whoever
// started the radio (the level countdown starts it at GO).
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace sc {

class RadioMix : public Behaviour {
 public:
  std::vector<Ref<AudioSource>> modeMusic;  // the levels' own tracks
  Ref<SceneObject> radioOnButton;           // shown while the radio is silent
  Ref<SceneObject> radioOffButton;          // shown while it plays
  float fadeSeconds = 0.6f;                 // real seconds, so it runs in the pause too

  void Start() override;
  void LateUpdate() override;

  // The audio manager's radio is playing and not muted.
  static bool RadioPlaying();
  // 1 with the mode music up, 0 fully under the radio.
  float modeLevel() const { return level_; }

 private:
  std::vector<float> volumes_;  // each track's own volume, before the fade
  float level_ = 1;
};

}  // namespace sc
