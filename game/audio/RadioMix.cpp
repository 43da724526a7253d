#include "game/audio/RadioMix.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"

namespace sc {

void RadioMix::Start() {
  volumes_.clear();
  for (const auto& src : modeMusic) volumes_.push_back(src ? src->volume : 0.0f);
  level_ = RadioPlaying() ? 0.0f : 1.0f;
}

bool RadioMix::RadioPlaying() {
  AudioManager* am = AudioManager::Instance.get();
  return am && am->musicSource && am->musicSource->isPlaying() && !am->musicSource->mute;
}

void RadioMix::LateUpdate() {
  const bool radio = RadioPlaying();
  const float target = radio ? 0.0f : 1.0f;
  const float step = fadeSeconds > 0 ? Time::unscaledDeltaTime() / fadeSeconds : 1.0f;
  level_ = level_ < target ? std::min(target, level_ + step) : std::max(target, level_ - step);
  for (size_t i = 0; i < modeMusic.size() && i < volumes_.size(); ++i)
    if (modeMusic[i]) modeMusic[i]->volume = volumes_[i] * level_;
  // The switch follows the radio; a button that is part of a hidden HUD stays as
  // the HUD left it until the HUD shows again.
  if (radioOnButton && radioOffButton && radioOnButton->activeSelf() == radio) {
    radioOnButton->SetActive(!radio);
    radioOffButton->SetActive(radio);
  }
}

}  // namespace sc
