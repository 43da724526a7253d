#pragma once
// Plays every named sound effect and the music playlist (the radio). One manager
// serves the whole run: the first one created registers itself as Instance and is
// kept across scene loads; a later one (a scene that carries its own copy) removes
// itself at once, so the first manager's lists, music and track index go on.
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio/Sound.h"

namespace sc {

class AudioManager : public Behaviour {
 public:
  // The registered manager; null before one exists or after it is destroyed.
  static inline Ref<AudioManager> Instance;

  std::vector<Sound> musicSounds;   // the playlist, in play order
  std::vector<Sound> sfXSounds;     // named effects
  std::vector<Sound> impactSounds;  // picked at random by PlayImpactSounds
  Ref<AudioSource> musicSource;
  Ref<AudioSource> sfXSource;
  int musicIndex = 0;
  bool playSiren = true;
  ClipRef rewardClip;

  void Awake() override;
  void Start() override;
  // Music auto-advance: a track is replaced 2 s before its end.
  void LateUpdate() override;
  void OnDestroy() override;

  void PlaySfx(const std::string& name);
  void PlaySfxLoop(const std::string& name);
  void PlayMusic(const std::string& name);
  void PlayDailyRewardClip();
  void PlayImpactSounds();
  void StartRadio();
  void StopRadio();
  void ChangeMusicNext();
  void ChangeMusicPrevious();
  void ToggleMusic();
  void ToggleSfX();
  void MusicVolume(float volume);
  void SfxVolume(float volume);
  void MenuWhooshFunction();
  void SirenBehaviourFunction();

  Task MenuWhoosh();
  Task SirenBehaviour();

 private:
  // First entry whose name matches exactly, or null (after the log line).
  const Sound* Find(const std::vector<Sound>& list, const std::string& name) const;
  void PlayTrack(int index);
  // Copies the two sources' volume (and mute) into their mixer groups.
  void SyncGroups(bool withMute);

  bool levelLabelSoundPlaying = false;
};

}  // namespace sc
