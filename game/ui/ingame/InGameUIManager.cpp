// Creation, mode start, pause and resume, scene navigation, the interstitial shown
// before the pause panel, and the in-game analytics events.
#include "game/ui/ingame/InGameUIManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/AdsController.h"
#include "game/ads/GameAnalytics.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScreenManager.h"
#include "game/core/PrefKeys.h"
#include "game/ui/ingame/PlayerGunLink.h"
#include "kits/ads/AdMediation.h"
#include "kits/ads/HouseAdView.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {

namespace {

void SetActive(const Ref<SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void SetAllActive(const std::vector<Ref<SceneObject>>& list, bool on) {
  for (const auto& o : list) SetActive(o, on);
}

SceneObject* PlayerObject() { return GameManager::Instance ? GameManager::Instance->player.get() : nullptr; }

}  // namespace

// --- Creation and scene start ------------------------------------------------------

void InGameUIManager::Awake() {
  hintTimer = -6;
  hintInterval = 6;
  // Room for the crosshair flashes pending at once (one hit a frame for half a
  // second at 120 fps), taken while the scene builds.
  crosshairFlashEnds.reserve(64);
  // The newest manager wins: a reloaded gameplay scene brings its own.
  Instance = this;
  // A full-screen ad from the menu's PLAY can still be up when the level starts.
  // The ad view holds the game clock while its card is up, but the gameplay
  // controller let go of the time scale it found at 0 (a pause carried over), so
  // the level would run behind the ad: hold it again, before the first frame,
  // until the card closes and the view gives the clock back.
  if (HouseAdView* view = AdMediation::view();
      view && view->holdGameClock && view->presentingFullscreen() && Time::timeScale() > 0)
    Time::SetTimeScale(0);
}

void InGameUIManager::Start() {
  const bool aa = Prefs::GetInt(keys::IsAALevel, 0) != 0;
  const bool jeep = Prefs::GetInt(keys::IsJeepLevel, 0) != 0;
  // The clear panel's total line is written step by step in its own string: room
  // for the longest ("Total Coins : " and any int) now, not at the win. (The
  // earned counter's numbers fit the string's own small buffer.)
  if (bonusTextValue) bonusTextValue->text.reserve(32);
  if (aa) OnAAStart();
  if (jeep) OnJeepStart();
  // Both HUDs at once: the gun's fire button makes room for the pedals, so every
  // control keeps a spot of its own.
  if (aa && jeep && aaFireButton) aaFireButton->anchoredPosition = aaFireWithDriving;
  switch (Prefs::GetInt(keys::Controls, 0)) {
    case 0:
      OnArrowControllerButton();
      break;
    case 1:
      OnWheelControllerButton();
      break;
    case 2:
      OnJoyStickControllerButton();
      break;
    default:
      break;  // an unknown scheme applies nothing; the vehicle kit keeps its own
  }
}

void InGameUIManager::OnDestroy() {
  // A scene that goes away while paused must not leave the next one silent.
  ResumeSounds();
  if (Instance.get() == this) Instance.reset();
}

// --- Mode start ----------------------------------------------------------------------

void InGameUIManager::OnJeepStart() {
  if (JeepBGM) JeepBGM->object().SetActive(true);
  SetActive(jeepPanel, true);
}

void InGameUIManager::OnTankStart() {
  if (SensitivitySlider) SensitivitySlider->SetValue(Prefs::GetFloat(keys::CameraSensitivity, 45.0f));
  SetActive(tankHealthBar, true);
  SetActive(tankPanel, true);
  if (SensitivitySlider) SensitivitySlider->object().SetActive(true);
  if (GunController* gun = PlayerGun()) gunlink::GiveSensitivityControls(*gun, SensitivitySlider.get(), nullptr);
  if (tankBGM) tankBGM->object().SetActive(true);
}

void InGameUIManager::OnAAStart() {
  if (SensitivitySlider) SensitivitySlider->SetValue(Prefs::GetFloat(keys::CameraSensitivity, 45.0f));
  SetActive(aaHealthBar, true);
  SetActive(aaPanel, true);
  SetActive(aaControlsPanel, true);
  if (SensitivitySlider) SensitivitySlider->object().SetActive(true);
  if (GunController* gun = PlayerGun())
    gunlink::GiveSensitivityControls(*gun, SensitivitySlider.get(), SensitivityValue.get());
  if (AABGM) AABGM->object().SetActive(true);
}

// --- Pause and resume ----------------------------------------------------------------

void InGameUIManager::OnPauseButton() {
  SetAllActive(allPanels, false);
  StartCoroutine(ShowInterst(pausePanel));
  CustomAnalytic("PauseLevel");
  if (CarController* car = VehicleSceneManager::activePlayerVehicle()) {
    // The kit keeps reporting the car while its object is hidden, so resume finds it.
    car->KillEngine();
    if (Rigidbody* body = car->rigidbody()) body->SetKinematic(true);
    car->object().SetActive(false);
    SetActive(vehiclePauseSettings, true);
  } else if (SceneObject* p = PlayerObject()) {
    if (auto* src = p->GetComponent<AudioSource>()) src->SetEnabled(false);
  }
  Time::SetTimeScale(0);
  PauseSounds();
}

void InGameUIManager::PauseSounds() {
  if (soundsPaused) return;
  // The whole game holds its breath: music, engines and effects wait for resume.
  // Sources marked to ignore the pause (the ad cards) go on, and so does the
  // effects source, so the pause panel's buttons still click.
  AudioListener::SetPause(true);
  soundsPaused = true;
  if (AudioManager::Instance && AudioManager::Instance->sfXSource) {
    AudioSource* sfx = AudioManager::Instance->sfXSource.get();
    sfxIgnoredPause = sfx->ignoreListenerPause;
    sfx->ignoreListenerPause = true;
  }
}

Task InGameUIManager::ShowInterst(Ref<SceneObject> panel) {
  co_await AdsController::InterstitialBehindLoadingScreen();
  if (panel) panel->SetActive(true);
}

void InGameUIManager::OnResumeButton() {
  CustomAnalytic("ResumeLevel");
  HideBannerNative();
  SetActive(pausePanel, false);
  Unfreeze();
  if (CarController* car = VehicleSceneManager::activePlayerVehicle()) {
    car->object().SetActive(true);
    car->StartEngine();
    if (Rigidbody* body = car->rigidbody()) body->SetKinematic(false);
  } else if (SceneObject* p = PlayerObject()) {
    if (auto* src = p->GetComponent<AudioSource>()) src->SetEnabled(true);
  }
}

void InGameUIManager::Unfreeze() {
  Time::SetTimeScale(1);
  ResumeSounds();
}

void InGameUIManager::ResumeSounds() {
  if (!soundsPaused) return;
  AudioListener::SetPause(false);
  soundsPaused = false;
  if (AudioManager::Instance && AudioManager::Instance->sfXSource)
    AudioManager::Instance->sfXSource->ignoreListenerPause = sfxIgnoredPause;
}

// --- Leaving the level ---------------------------------------------------------------

void InGameUIManager::OnRestartButton() {
  CustomAnalytic("RestartLevel");
  SetAllActive(allPanels, false);
  Unfreeze();
  StartCoroutine(LoadLevel());
}

void InGameUIManager::OnMainMenuButton() {
  CustomAnalytic("BacktoMainMenuLevel");
  HideBannerNative();
  SetAllActive(allPanels, false);
  Unfreeze();
  StartCoroutine(LoadMenu());
}

namespace {
// A scene built without a loading screen still leaves: straight to the load, so a
// restart or menu button never does nothing.
void LoadThrough(const Ref<LoadingScreenManager>& loader, const std::string& scene) {
  if (loader) {
    loader->object().SetActive(true);
    loader->LoadLevelString(scene);
  } else {
    SceneManager::LoadSceneAsync(scene);
  }
}
}  // namespace

Task InGameUIManager::LoadLevel() {
  co_await WaitForEndOfFrame();
  LoadThrough(LoadingScreen, "Gameplay");
}

Task InGameUIManager::LoadMenu() {
  co_await WaitForEndOfFrame();
  LoadThrough(LoadingScreen, "MainMenu");
}

// --- Small services ------------------------------------------------------------------

void InGameUIManager::HideBannerNative() {
  if (AdsController* ads = AdsController::Instance()) ads->HideBannerNative();
}

void InGameUIManager::OnRadioStopButton() { SetActive(RadioStartButton, true); }

void InGameUIManager::AllUIOff() { SetAllActive(allUICanvas, false); }

void InGameUIManager::ButtonClick() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx("Button Click");
}

// --- Analytics -----------------------------------------------------------------------

void InGameUIManager::CustomAnalytic(const std::string& str) { GameAnalytics::CustomAnalytic(str); }

void InGameUIManager::CustomAnalytics(const std::string& str) { GameAnalytics::CustomAnalytics(str); }

GunController* InGameUIManager::PlayerGun() const {
  SceneObject* p = PlayerObject();
  return p ? gunlink::FindGun(*p) : nullptr;
}

}  // namespace sc
