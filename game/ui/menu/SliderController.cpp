#include "game/ui/menu/SliderController.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"

namespace sc {
namespace {
// Whole percent, halves to the even neighbour (nearbyint uses the default
// round-to-nearest-even mode).
long Percent(float volume) { return std::lrint(std::nearbyint(double(volume) * 100.0)); }
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
}  // namespace

std::string SliderController::StartForm(float volume) { return fmt::format("{}%", Percent(volume)); }
std::string SliderController::SliderForm(float volume) { return fmt::format("{} %", Percent(volume)); }
std::string SliderController::ButtonForm(float volume) { return fmt::format("{}", Percent(volume)); }

void SliderController::Start() {
  if (!AudioManager::Instance) return;
  const float music = Prefs::GetFloat(keys::MusicVolume, 0.4f);
  const float effects = Prefs::GetFloat(keys::SfxVolume, 0.8f);
  // The slider's handler applies the stored volume; when the slider already shows
  // that value it does not notify, so the handler is run by hand.
  if (musicSlider) {
    const float before = musicSlider->value();
    musicSlider->SetValue(music);
    if (musicSlider->value() == before) MusicVolume();
    if (musicValueDisplay) musicValueDisplay->SetText(StartForm(music));
  }
  if (sfxSlider) {
    const float before = sfxSlider->value();
    sfxSlider->SetValue(effects);
    if (sfxSlider->value() == before) SfxVolume();
    if (sfxValueDisplay) sfxValueDisplay->SetText(StartForm(effects));
  }
  SetBgm(music);
}

void SliderController::SetBgm(float volume) {
  for (size_t i = 0; i + 1 < BGM.size(); ++i)
    if (BGM[i]) BGM[i]->volume = Clamp01(volume);
}

void SliderController::MusicVolume() {
  if (!musicSlider) return;
  const float v = musicSlider->value();
  if (musicValueDisplay) musicValueDisplay->SetText(SliderForm(v));
  if (AudioManager::Instance) AudioManager::Instance->MusicVolume(v);
  SetBgm(v);
  // Music at zero silences the whole game, effects included.
  if (v == 0) {
    if (vehicleAudioMixer) vehicleAudioMixer->SetFloat("volume", vehicleMutedVolume);
    AudioListener::SetVolume(0);
  } else if (v > 0) {
    if (vehicleAudioMixer) vehicleAudioMixer->SetFloat("volume", vehicleNormalVolume);
    AudioListener::SetVolume(1);
  }
}

void SliderController::SfxVolume() {
  if (!sfxSlider) return;
  const float v = sfxSlider->value();
  if (AudioManager::Instance) AudioManager::Instance->SfxVolume(v);
  if (sfxValueDisplay) sfxValueDisplay->SetText(SliderForm(v));
}

void SliderController::StepMusic(float delta) {
  // The slider stays where it is and nothing is stored until the save button.
  AudioManager* audio = AudioManager::Instance.get();
  if (!audio || !audio->musicSource) return;
  audio->musicSource->volume = Clamp01(audio->musicSource->volume + delta);
  for (size_t i = 0; i + 1 < BGM.size(); ++i)
    if (BGM[i]) BGM[i]->volume = Clamp01(BGM[i]->volume + delta);
  if (musicValueDisplay) musicValueDisplay->SetText(ButtonForm(audio->musicSource->volume));
}

void SliderController::StepSfx(float delta) {
  AudioManager* audio = AudioManager::Instance.get();
  if (!audio || !audio->sfXSource) return;
  audio->sfXSource->volume = Clamp01(audio->sfXSource->volume + delta);
  if (sfxValueDisplay) sfxValueDisplay->SetText(ButtonForm(audio->sfXSource->volume));
}

void SliderController::IncreaseMusic() { StepMusic(kStep); }
void SliderController::DecreaseMusic() { StepMusic(-kStep); }
void SliderController::IncreaseSfx() { StepSfx(kStep); }
void SliderController::DecreaseSfx() { StepSfx(-kStep); }
void SliderController::IncreaseMusicHold() { StepMusic(kHoldStep); }
void SliderController::DecreaseMusicHold() { StepMusic(-kHoldStep); }
void SliderController::IncreaseSfxHold() { StepSfx(kHoldStep); }
void SliderController::DecreaseSfxHold() { StepSfx(-kHoldStep); }

void SliderController::OnSoundSaveButton() {
  AudioManager* audio = AudioManager::Instance.get();
  if (!audio) return;
  if (audio->sfXSource) Prefs::SetFloat(keys::SfxVolume, audio->sfXSource->volume);
  if (audio->musicSource) {
    Prefs::SetFloat(keys::MusicVolume, audio->musicSource->volume);
    SetBgm(audio->musicSource->volume);
  }
  if (SceneManager::GetActiveScene().name() == "Gameplay" && GameManager::Instance && GameManager::Instance->player &&
      musicSlider)
    if (auto* src = GameManager::Instance->player->GetComponent<AudioSource>())
      src->volume = Clamp01(musicSlider->value());
}

}  // namespace sc
