#include "content/scenes/AudioSetup.h"

#include "content/sound/SoundBank.h"
#include "game/audio/AudioManager.h"

namespace sc::content {

AudioManager* BuildAudioManager(Scene& s) {
  // The mix: music a few dB under the effects at the same settings, so a horn or
  // a checkpoint chime reads over a track without jumping out of it.
  AudioGroups::SetTrim("Music", kMusicTrimDb);
  AudioGroups::SetTrim("SFX", kEffectsTrimDb);
  if (AudioManager::Instance) return AudioManager::Instance.get();
  SceneObject* root = s.CreateObject("AudioManager");
  auto* am = root->AddComponent<AudioManager>();
  SceneObject* music = s.CreateObject("MusicSource", &root->transform());
  SceneObject* sfx = s.CreateObject("SfxSource", &root->transform());
  am->musicSource = music->AddComponent<AudioSource>();
  am->musicSource->mixerGroup = "Music";
  am->sfXSource = sfx->AddComponent<AudioSource>();
  am->sfXSource->mixerGroup = "SFX";
  for (const ClipRef& track : SoundBank::MusicTracks())
    if (track) am->musicSounds.push_back({track->name, track});
  for (const std::string& name : SoundBank::EffectNames()) am->sfXSounds.push_back({name, SoundBank::Get(name)});
  for (const ClipRef& clip : SoundBank::ImpactSounds())
    if (clip) am->impactSounds.push_back({clip->name, clip});
  am->rewardClip = SoundBank::Get("DailyReward");
  return am;
}

}  // namespace sc::content
