#pragma once
// The sound settings panel: a music and an effects slider, plus and minus buttons
// with a small step (tap) and a large step (hold), percentage read-outs and a save
// button. It drives the audio manager's two sources and the scene's extra music
// sources, silences the whole game when the music slider reaches zero, and stores
// both volumes when saved. It works in the menu and in the gameplay scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Ui.h"

namespace sc {

class SliderController : public Behaviour {
 public:
  // Extra music sources of the scene. Every operation changes all of them but the
  // last one, which the scene keeps for a sound of its own.
  std::vector<Ref<AudioSource>> BGM;
  Ref<Slider> musicSlider;
  Ref<Slider> sfxSlider;
  // The vehicle sounds' mixer, with an exposed "volume" parameter in decibels.
  std::shared_ptr<AudioMixer> vehicleAudioMixer;
  float vehicleMutedVolume = -40;
  float vehicleNormalVolume = -7;
  Ref<Text> sfxValueDisplay;
  Ref<Text> musicValueDisplay;

  static constexpr float kStep = 0.05f;
  static constexpr float kHoldStep = 0.25f;

  void Start() override;
  void Update() override;  // forgets a hold once no finger is down

  void MusicVolume();
  void SfxVolume();
  void IncreaseMusic();
  void DecreaseMusic();
  void IncreaseSfx();
  void DecreaseSfx();
  void IncreaseMusicHold();
  void DecreaseMusicHold();
  void IncreaseSfxHold();
  void DecreaseSfxHold();
  void OnSoundSaveButton();

  // The three read-outs of a volume (0..1): percent rounded half to even, as
  // "40%" after the panel opens, "40 %" after a slider moves, "40" after a button.
  static std::string StartForm(float volume);
  static std::string SliderForm(float volume);
  static std::string ButtonForm(float volume);

 private:
  // The volume buttons: a press that is held steps by kHoldStep once, and the
  // release of that same press is then not also a tap (its click is swallowed).
  enum class StepButton { None, MusicUp, MusicDown, SfxUp, SfxDown };
  void Tap(StepButton which, float delta);
  void Hold(StepButton which, float delta);
  StepButton heldButton = StepButton::None;

  void StepMusic(float delta);
  void StepSfx(float delta);
  void SetBgm(float volume);
};

}  // namespace sc
