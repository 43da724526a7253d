/*
 * Connects the sound panel's sliders and step buttons to the audio sources, the read-outs and the
 * saved volumes. Start loads the stored volumes into the sliders, whose handlers pass them on. A
 * step button changes the sources directly and leaves the slider alone; Tap, Hold and Update share
 * heldButton so that a long press is not counted twice. Within this class only OnSoundSaveButton
 * writes the preferences, from what the sources hold at that moment.
 */
#include "game/ui/menu/SliderController.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/EventSystem.h"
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

// Halves go to the even number: 0.125 is 12.5 percent and reads "12%", while 0.375 reads "38%".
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
    // Written after the handler has run, because the handler puts its own form, "40 %", into the
    // same text.
    if (musicValueDisplay) musicValueDisplay->SetText(StartForm(music));
  }
  if (sfxSlider) {
    const float before = sfxSlider->value();
    sfxSlider->SetValue(effects);
    if (sfxSlider->value() == before) SfxVolume();
    if (sfxValueDisplay) sfxValueDisplay->SetText(StartForm(effects));
  }
  // Runs without a music slider too, so the extra sources still take the stored volume.
  SetBgm(music);
}

void SliderController::SetBgm(float volume) {
  // Compared as i + 1 because size() - 1 would wrap round to a huge number on an empty list.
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
    // Set again on every positive value, so leaving zero needs no record of having been muted.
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
  // A hold at 0.9 would give 1.15 and ends at 1; the read-out below shows the clamped volume.
  audio->musicSource->volume = Clamp01(audio->musicSource->volume + delta);
  // These sources step from their own volumes, so unequal ones stay apart until a limit stops
  // them; saving brings them to the music source's volume.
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

void SliderController::Tap(StepButton which, float delta) {
  // The click that ends a held press belongs to the hold, which has stepped already.
  if (heldButton == which) {
    heldButton = StepButton::None;
    return;
  }
  // A click on a different button drops the old hold and still counts as a step.
  heldButton = StepButton::None;
  (which == StepButton::MusicUp || which == StepButton::MusicDown) ? StepMusic(delta) : StepSfx(delta);
}

// Steps at once and leaves the button's name for Tap: holding music up at 0.4 gives 0.65, and the
// click at release adds nothing.
void SliderController::Hold(StepButton which, float delta) {
  heldButton = which;
  (which == StepButton::MusicUp || which == StepButton::MusicDown) ? StepMusic(delta) : StepSfx(delta);
}

// The releasing click has to reach Tap before this sees no finger down; with heldButton already
// cleared, that click would step again.
void SliderController::Update() {
  // A held finger that slid off its button lifts without a click; the next tap is
  // a tap again.
  if (heldButton != StepButton::None && EventSystem::activePointers() == 0) heldButton = StepButton::None;
}

void SliderController::IncreaseMusic() { Tap(StepButton::MusicUp, kStep); }
void SliderController::DecreaseMusic() { Tap(StepButton::MusicDown, -kStep); }
void SliderController::IncreaseSfx() { Tap(StepButton::SfxUp, kStep); }
void SliderController::DecreaseSfx() { Tap(StepButton::SfxDown, -kStep); }
void SliderController::IncreaseMusicHold() { Hold(StepButton::MusicUp, kHoldStep); }
void SliderController::DecreaseMusicHold() { Hold(StepButton::MusicDown, -kHoldStep); }
void SliderController::IncreaseSfxHold() { Hold(StepButton::SfxUp, kHoldStep); }
void SliderController::DecreaseSfxHold() { Hold(StepButton::SfxDown, -kHoldStep); }

void SliderController::OnSoundSaveButton() {
  AudioManager* audio = AudioManager::Instance.get();
  if (!audio) return;
  // Takes the source's volume and not the slider's, since the step buttons move only the source.
  if (audio->sfXSource) Prefs::SetFloat(keys::SfxVolume, audio->sfXSource->volume);
  if (audio->musicSource) {
    Prefs::SetFloat(keys::MusicVolume, audio->musicSource->volume);
    SetBgm(audio->musicSource->volume);
  }
  // Applies only in the scene named "Gameplay". The tests run from left to right, so the player is
  // looked up only after the game manager is known to exist.
  if (SceneManager::GetActiveScene().name() == "Gameplay" && GameManager::Instance && GameManager::Instance->player &&
      musicSlider)
    if (auto* src = GameManager::Instance->player->GetComponent<AudioSource>())
      src->volume = Clamp01(musicSlider->value());
}

}  // namespace sc
