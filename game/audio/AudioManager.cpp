#include "game/audio/AudioManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/core/PrefKeys.h"

namespace sc {

void AudioManager::Awake() {
  if (Instance && Instance.get() != this) {
    // The run already has its manager (with its music and track index): a copy
    // that comes with a newly loaded scene goes away without touching it.
    Destroy(&object());
    return;
  }
  Instance = this;
  // Only a root object can be kept; a manager built under a parent is lifted out.
  if (transform().parent()) transform().SetParent(nullptr);
  DontDestroyOnLoad(&object());
}

void AudioManager::Start() {
  if (Instance.get() != this) return;
  musicIndex = 0;
  if (musicSource) {
    musicSource->volume = Prefs::GetFloat(keys::MusicVolume, 0.5f);
    musicSource->carriesGroupSetting = true;
    // Music goes on under the pause menu, so its MUSIC switch is heard at once;
    // engines and effects hold.
    if (!musicSource->mixerGroup.empty()) AudioGroups::SetPlaysThroughPause(musicSource->mixerGroup, true);
  }
  if (sfXSource) {
    sfXSource->volume = Prefs::GetFloat(keys::SfxVolume, 0.7f);
    sfXSource->carriesGroupSetting = true;
  }
  SyncGroups(true);
}

void AudioManager::SyncGroups(bool withMute) {
  // The manager's two sources hold the player's music and effects settings (the
  // settings screen reads them there); every other source of their groups (the
  // mode music, the menu loop, engines, the horn) follows them through the group.
  // A mute only passes on from the player's switches: the failed-level mute of
  // the radio is the radio's own and leaves the mode music playing.
  for (AudioSource* src : {musicSource.get(), sfXSource.get()}) {
    if (!src || src->mixerGroup.empty()) continue;
    AudioGroups::SetVolume(src->mixerGroup, src->volume);
    if (withMute) AudioGroups::SetMute(src->mixerGroup, src->mute);
  }
}

void AudioManager::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void AudioManager::LateUpdate() {
  // Others write the sources directly too (the settings steps, the result mute).
  if (Instance.get() == this) SyncGroups(false);
  // A track still being made has no length yet: it is not near its end.
  if (!musicSource || !musicSource->clip || !musicSource->clip->ready() || !musicSource->isPlaying()) return;
  if (musicSource->time() > musicSource->clip->length() - 2.0f) ChangeMusicNext();
}

const Sound* AudioManager::Find(const std::vector<Sound>& list, const std::string& name) const {
  for (const Sound& s : list)
    if (s.name == name) return &s;
  Log::Info("Music Not Found");
  return nullptr;
}

void AudioManager::PlaySfx(const std::string& name) {
  const Sound* s = Find(sfXSounds, name);
  if (!s || !sfXSource) return;
  sfXSource->clip = s->clip;
  sfXSource->loop = false;
  sfXSource->PlayOneShot(s->clip);
}

void AudioManager::PlaySfxLoop(const std::string& name) {
  const Sound* s = Find(sfXSounds, name);
  if (!s || !sfXSource) return;
  sfXSource->clip = s->clip;
  sfXSource->loop = true;
  sfXSource->Play();
}

void AudioManager::PlayMusic(const std::string& name) {
  const Sound* s = Find(musicSounds, name);
  if (!s || !musicSource) return;
  musicSource->clip = s->clip;
  musicSource->Play();
}

void AudioManager::PlayDailyRewardClip() {
  if (sfXSource && rewardClip) sfXSource->PlayOneShot(rewardClip);
}

void AudioManager::PlayImpactSounds() {
  if (impactSounds.empty() || !sfXSource) return;
  int i = Random::Range(0, static_cast<int>(impactSounds.size()));
  if (sfXSource->isPlaying()) return;
  sfXSource->clip = impactSounds[static_cast<size_t>(i)].clip;
  sfXSource->Play();
}

void AudioManager::PlayTrack(int index) {
  if (!musicSource || index < 0 || index >= static_cast<int>(musicSounds.size())) return;
  musicSource->clip = musicSounds[static_cast<size_t>(index)].clip;
  musicSource->Play();
}

void AudioManager::StartRadio() {
  if (musicSounds.empty()) return;
  // The index only wraps here, so each level start plays the next track.
  if (musicIndex < 0 || musicIndex >= static_cast<int>(musicSounds.size())) musicIndex = 0;
  // The radio comes back as the player left the music switch: a failed level's
  // mute (kept by the source across the reload) would leave it silent for good.
  if (musicSource && !musicSource->mixerGroup.empty()) musicSource->mute = AudioGroups::mute(musicSource->mixerGroup);
  PlayTrack(musicIndex);
  ++musicIndex;
}

void AudioManager::StopRadio() {
  if (musicSource) musicSource->Pause();
}

void AudioManager::ChangeMusicNext() {
  if (musicSource) musicSource->Stop();
  int count = static_cast<int>(musicSounds.size());
  if (count == 0) return;
  ++musicIndex;
  if (musicIndex >= count || musicIndex < 0) musicIndex = 0;
  PlayTrack(musicIndex);
}

void AudioManager::ChangeMusicPrevious() {
  if (musicSource) musicSource->Stop();
  int count = static_cast<int>(musicSounds.size());
  if (count == 0) return;
  --musicIndex;
  if (musicIndex < 0 || musicIndex >= count) musicIndex = count - 1;
  PlayTrack(musicIndex);
}

void AudioManager::ToggleMusic() {
  if (musicSource) musicSource->mute = !musicSource->mute;
  SyncGroups(true);
}

void AudioManager::ToggleSfX() {
  if (sfXSource) sfXSource->mute = !sfXSource->mute;
  SyncGroups(true);
}

void AudioManager::MusicVolume(float volume) {
  if (musicSource) musicSource->volume = math::Clamp01(volume);
  SyncGroups(false);
}

void AudioManager::SfxVolume(float volume) {
  if (sfXSource) sfXSource->volume = math::Clamp01(volume);
  SyncGroups(false);
}

void AudioManager::MenuWhooshFunction() {
  if (!levelLabelSoundPlaying) StartCoroutine(MenuWhoosh());
}

void AudioManager::SirenBehaviourFunction() { StartCoroutine(SirenBehaviour()); }

Task AudioManager::MenuWhoosh() {
  levelLabelSoundPlaying = true;
  PlaySfx("Label Slide");
  co_await WaitForSeconds(2.0f);
  levelLabelSoundPlaying = false;
}

Task AudioManager::SirenBehaviour() {
  if (!musicSource) co_return;
  musicSource->loop = true;
  float length = 0;
  if (musicIndex >= 0 && musicIndex < static_cast<int>(musicSounds.size())) {
    musicSource->clip = musicSounds[static_cast<size_t>(musicIndex)].clip;
    length = musicSource->clip ? musicSource->clip->length() : 0;
  }
  if (playSiren) {
    musicSource->Play();
    musicSource->mute = false;
  } else {
    musicSource->mute = true;
  }
  co_await WaitForSeconds(length);
  ChangeMusicNext();
}

}  // namespace sc
