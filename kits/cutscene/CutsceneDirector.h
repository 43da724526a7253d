#pragma once
// Plays one cutscene asset at a time on scaled game time (or real time). The
// playing position can be set: the scene is put in the state of that moment at
// once. At the end the cutscene holds its last moment, loops, or stops, as
// `wrapMode` says; stopping raises `onStopped`.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "kits/cutscene/CutsceneAsset.h"

namespace sc {

enum class PlayState { Paused, Playing };
enum class DirectorWrapMode { None, Hold, Loop };

class CutsceneDirector : public Behaviour {
 public:
  CutsceneRef playableAsset;
  bool playOnAwake = false;
  DirectorWrapMode wrapMode = DirectorWrapMode::None;
  bool ignoreTimeScale = false;
  Ref<AudioSource> audioSource;  // plays the cues that name no source
  Hook<> onStopped;

  // Plays `asset` from its start; a cutscene already playing stops first.
  void Play(CutsceneRef asset);
  // Plays `playableAsset` from the start.
  void Play();
  // Ends playback: the position returns to 0, held sounds stop, `onStopped` runs.
  void Stop();
  void Pause();
  void Resume();

  float time() const { return time_; }
  // Jumps to a playing position and applies the state of that moment.
  void SetTime(float seconds);
  float duration() const;
  PlayState state() const { return state_; }

  // Applies the state at the current position again.
  void Evaluate();

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(float t, float passedFrom, bool firePassed);
  void StopHeldSounds();
  void ForHeldSounds(const std::function<void(AudioSource&)>& fn);
  AudioSource* SourceFor(const SoundCue& cue) const;
  bool pausedByDisable_ = false;
  float time_ = 0;
  PlayState state_ = PlayState::Paused;
  bool started_ = false;  // a cutscene has been set going and not stopped
};

}  // namespace sc
