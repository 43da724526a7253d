#include "game/core/GameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Screen.h"
#include "game/audio/AudioManager.h"
#include "game/core/PrefKeys.h"
#include "game/missions/combat/ArtilleryShoot.h"
#include "game/missions/combat/TankLevelManager.h"
#include "game/missions/combat/TankShoot.h"
#include "game/missions/driving/FreeRoamManager.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/analytics/Analytics.h"
#include "kits/uifx/UITransitionEffect.h"
#include "kits/vehicle/AICarController.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {

// ---------------------------------------------------------------------------------
// Creation: registration and mode dispatch.

void GameManager::Awake() {
  // Registered first, so level objects activated and vehicles spawned below can
  // already reach Instance in their own creation step.
  if (!Instance) Instance = this;
  Screen::SetKeepAwake(true);
  // A pause carried over from the previous scene (a menu reached from the pause
  // panel) must not freeze this one; a slow-motion scale is left alone. The pause
  // also held the game's sounds, so they are released with it.
  if (Time::timeScale() == 0) Time::SetTimeScale(1);
  if (AudioListener::pause()) AudioListener::SetPause(false);

  switch (PlayedMode()) {
    case PlayMode::Tank:
      StartTankMode();
      break;
    case PlayMode::Driving:
      StartJeepMode();
      break;
    case PlayMode::AntiAircraft:
      StartAAMode();
      break;
    case PlayMode::None:
      break;
  }
}

PlayMode GameManager::PlayedMode() {
  // Two flags can be set when the player picked levels in two lists during one
  // menu visit: the tank mode wins, then driving, then anti-aircraft.
  if (Prefs::GetInt(keys::IsTankLevel, 0) > 0) return PlayMode::Tank;
  if (Prefs::GetInt(keys::IsJeepLevel, 0) != 0) return PlayMode::Driving;
  if (Prefs::GetInt(keys::IsAALevel, 0) != 0) return PlayMode::AntiAircraft;
  return PlayMode::None;
}

SceneObject* GameManager::PickLevel(std::vector<Ref<SceneObject>>& levels, int& n, const char* mode,
                                    const char* levelKey) {
  int count = static_cast<int>(levels.size());
  if (n >= 1 && n <= count && levels[static_cast<size_t>(n - 1)]) return levels[static_cast<size_t>(n - 1)];
  if (count == 0 || !levels[0]) {
    Log::Warning("{} level {} requested but the scene has no {} levels", mode, n, mode);
    return nullptr;
  }
  // Never index with a stored number outside the list. Level 1 is played instead,
  // and stored as the selection so the results, the next button and the analytics
  // of this run all speak of the level that is on screen.
  Log::Warning("{} level {} does not exist ({} levels); starting level 1", mode, n, count);
  n = 1;
  Prefs::SetInt(levelKey, 1);
  return levels[0];
}

bool GameManager::VehicleOwned(int v) const {
  // Vehicle 0 is the starting tank, always owned; special vehicle i sits at i + 1
  // and is owned when free or bought (its ownership key is the asset's name). A
  // vehicle without its data is not known to be owned.
  if (v == 0) return true;
  size_t i = static_cast<size_t>(v - 1);
  if (v < 1 || i >= VehicleData.size() || !VehicleData[i]) return false;
  const TankMetaData& d = *VehicleData[i];
  return d.price == 0 || Prefs::GetInt(d.name, 0) != 0;
}

void GameManager::StartTankMode() {
  int n = Prefs::GetInt(keys::selectedTankLevel, 0);
  SceneObject* level = PickLevel(TankLevels, n, "tank", keys::selectedTankLevel);
  if (!level) return;
  level->SetActive(true);
  if (n - 1 >= 1 && fenceObj) fenceObj->SetActive(false);

  int v = Prefs::GetInt(keys::SelectedVehicle, 0);
  if (v < 0 || v >= static_cast<int>(cars.size())) {
    Log::Warning("vehicle {} does not exist ({} vehicles); spawning vehicle 0", v, cars.size());
    v = 0;
  } else if (!VehicleOwned(v)) {
    // The shop stores only owned vehicles, so this is a damaged or older store: the
    // level never hands out a tank that was not bought.
    Log::Warning("vehicle {} is not owned; spawning the starting tank", v);
    v = 0;
  }
  Transform* spawn = level->transform().GetChild(0);
  startingPosition = spawn ? &spawn->object() : nullptr;
  activeTankLevel = level->GetComponent<TankLevelManager>();
  currentLevel = level;

  Vec3 pos = spawn ? spawn->position() : level->transform().position();
  Quat rot = spawn ? spawn->rotation() : level->transform().rotation();
  if (!cars.empty()) player = Instantiate(cars[static_cast<size_t>(v)], pos, rot);
  if (player && skyCam) {
    skyCam->transform().SetParent(&player->transform());
    skyCam->transform().SetPositionAndRotation(player->transform().position(), player->transform().rotation());
    Camera* cam = skyCam->GetComponentInChildren<Camera>(true);
    // The scene's cameras are not enabled yet while the scene is being created, so
    // the main camera is also looked up by its tag.
    Camera* mainCam = Camera::main();
    if (!mainCam)
      if (SceneObject* tagged = scene().FindWithTag("MainCamera")) mainCam = tagged->GetComponent<Camera>();
    if (cam && mainCam && cam != mainCam) cam->fieldOfView = mainCam->fieldOfView;
  }
  CustomAnalytics("Mode2StartedLevel" + std::to_string(n));
}

void GameManager::StartJeepMode() {
  int n = Prefs::GetInt(keys::selectedJeepLevel, 0);
  SceneObject* level = PickLevel(jeepLevels, n, "driving", keys::selectedJeepLevel);
  if (!level) return;
  level->SetActive(true);
  currentLevel = level;
  timeRemaining = static_cast<float>(n * 10 + 200);
  // The display shows the level's limit before the first frame takes time off it.
  SetTimeText();
  if (timeLineDirector) timeLineDirector->SetActive(true);
  // The timer runs from the first frame, during the intro cutscene as well.
  isTimedLevel = true;
  if (flybyContainer) flybyContainer->SetActive(true);
  CustomAnalytics("Mode1StartedLevel" + std::to_string(n));
}

void GameManager::StartAAMode() {
  int n = Prefs::GetInt(keys::selectedAALevel, 0);
  SceneObject* level = PickLevel(aaLevels, n, "anti-aircraft", keys::selectedAALevel);
  if (!level) return;
  // The gun inside the level registers itself as `player` in its creation step.
  level->SetActive(true);
  currentLevel = level;
  CustomAnalytics("Mode3StartedLevel" + std::to_string(n));
}

void GameManager::Start() {
  if (AudioManager::Instance && AudioManager::Instance->sfXSource && AudioManager::Instance->sfXSource->mute)
    AudioManager::Instance->sfXSource->mute = false;
  // The first-run tutorial teaches the driving controls, so it belongs to driving
  // level 1 only: its hints and arrows over a gun HUD would point at the wrong
  // buttons.
  const bool drivingLevel1 =
      PlayedMode() == PlayMode::Driving && currentLevel && !jeepLevels.empty() && currentLevel == jeepLevels[0];
  if (drivingLevel1 && Prefs::GetInt(keys::FirstStart, 0) == 0) {
    for (size_t i : {0u, 1u, 2u, 4u})
      if (i < tutorialSequenceStart.size() && tutorialSequenceStart[i]) tutorialSequenceStart[i]->SetActive(true);
  }
}

void GameManager::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
  Screen::SetKeepAwake(false);
}

// ---------------------------------------------------------------------------------
// Level timer.

void GameManager::Update() {
  if (isTimedLevel) TimeSlider();
}

std::string GameManager::FormatTime(float seconds) {
  if (seconds < 0) seconds = 0;
  int minutes = static_cast<int>(std::floor(seconds / 60.0f));
  int secs = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
  return fmt::format("{:02}:{:02}", minutes, secs);
}

void GameManager::SetTimeText() {
  if (timeRemainingText) timeRemainingText->SetText(FormatTime(timeRemaining));
}

void GameManager::TimeSlider() {
  if (levelFailed) return;
  timeRemaining -= Time::deltaTime();
  SetTimeText();
  // Running out of time ends the level once with the time-up panel; the display
  // stops at 00:00 instead of counting into negative numbers.
  if (timeRemaining <= 0) {
    timeRemaining = 0;
    SetTimeText();
    if (!timeOutFails) return;
    levelFailed = true;
    OnTimeLoss();
  }
}

void GameManager::OnTimeLoss() {
  if (InGameUIManager::Instance) InGameUIManager::Instance->OnTimeout();
  if (CarController* car = VehicleSceneManager::activePlayerVehicle()) car->KillEngine();
}

// ---------------------------------------------------------------------------------
// Tutorial, countdown, messages, fade and buttons.

void GameManager::Tutorial3Button() {
  Prefs::SetInt(keys::FirstStart, 1);
  if (CarController* car = VehicleSceneManager::activePlayerVehicle())
    if (Rigidbody* rb = car->rigidbody()) rb->SetKinematic(false);
  for (size_t i = 0; i < 3 && i < tutorialSequenceStart.size(); ++i)
    if (tutorialSequenceStart[i]) tutorialSequenceStart[i]->SetActive(false);
}

Task GameManager::CountDown() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx("RaceCountdown");
  if (countdownBG) countdownBG->object().SetActive(true);
  for (int k = 3; k >= 1; --k) {
    if (startingText) startingText->SetText(std::to_string(k));
    co_await WaitForSeconds(1.4f);
  }
  if (startingText) startingText->SetText("GO");
  if (AudioManager::Instance) AudioManager::Instance->StartRadio();
  for (auto& ai : allAiCars)
    if (ai) ai->SetEnabled(true);
  co_await WaitForSeconds(1.3f);
  if (countdownBG) countdownBG->object().SetActive(false);
  if (Prefs::GetInt(keys::IsJeepLevel, 0) > 0) {
    isTimedLevel = true;
    if (timeRemainingText) timeRemainingText->object().SetActive(true);
  }
}

Task GameManager::ShowObjective() {
  if (rewardText) rewardText->object().SetActive(true);
  co_await WaitForSeconds(5.0f);
  if (rewardText) rewardText->object().SetActive(false);
}

void GameManager::FadeToBlack() {
  if (!fadeImage) return;
  fadeImage->object().SetActive(true);
  StartCoroutine(FadeSequence());
}

Task GameManager::FadeSequence() {
  while (fadeImage) {
    auto* fx = fadeImage->object().GetComponent<UITransitionEffect>();
    // A small tolerance: five steps of 0.2 from 1 leave a float crumb above zero,
    // which must not cost a sixth step.
    if (fx && fx->effectFactor > 1e-4f) {
      fx->SetEffectFactor(std::max(0.0f, fx->effectFactor - 0.2f));
      co_await WaitForSeconds(0.2f);
    } else {
      fadeImage->object().SetActive(false);
      co_return;
    }
  }
}

void GameManager::ChangeCamera() { VehicleSceneManager::ChangeCamera(); }

void GameManager::OnHornButton() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx("CarHorn");
}

void GameManager::ONCarResetButton() {
  CarController* car = VehicleSceneManager::activePlayerVehicle();
  if (!car) return;
  Transform& t = car->transform();
  // The heading is read from where the nose points, so a vehicle on its side or on
  // its roof comes back facing the same compass direction. A nose pointing straight
  // up or down has no heading of its own: the roof then points the way it faced.
  Vec3 nose = t.forward();
  if (std::abs(nose.y) > 0.999f) nose = nose.y > 0 ? -t.up() : t.up();
  float yaw = std::atan2(nose.x, nose.z) * math::Rad2Deg;
  // Velocity is left as it is: the vehicle drops back onto its wheels.
  t.SetPositionAndRotation(t.position() + Vec3(0, 3, 0), math::Euler(0, yaw, 0));
}

void GameManager::CustomAnalytics(const std::string& text) { Analytics::LogEvent(text); }

// ---------------------------------------------------------------------------------
// Gun buttons of the tank and anti-aircraft HUDs.

namespace {
void SetSkyCamFieldOfView(SceneObject* skyCam, float degrees) {
  if (!skyCam) return;
  if (Camera* cam = skyCam->GetComponentInChildren<Camera>(true)) cam->fieldOfView = degrees;
}
}  // namespace

void GameManager::_Shoot() {
  if (TankShoot* gun = player ? player->GetComponent<TankShoot>() : nullptr) gun->Shoot();
}

void GameManager::_TankAim() {
  TankShoot* gun = player ? player->GetComponent<TankShoot>() : nullptr;
  if (!gun) return;
  gun->OnShootCameraButton();
  SetSkyCamFieldOfView(skyCam, 40);
}

void GameManager::_TankAimBack() {
  TankShoot* gun = player ? player->GetComponent<TankShoot>() : nullptr;
  if (!gun) return;
  gun->OnShootBackButton();
  SetSkyCamFieldOfView(skyCam, 60);
}

void GameManager::ArtilleryShoot() {
  // The member shares the gun's class name, hence the qualified type.
  if (auto* gun = player ? player->GetComponent<sc::ArtilleryShoot>() : nullptr) gun->Shoot();
}

// ---------------------------------------------------------------------------------
// Level outcomes and the special vehicle unlock.

void GameManager::OnJeepClear() {
  levelFailed = true;
  levelCompleted = true;
  if (!player) return;
  Camera* cam = player->GetComponentInChildren<Camera>(true);
  if (!cam) return;
  finishCam = cam;
  if (vehicleCamera) vehicleCamera->SetActive(false);
  cam->object().SetActive(true);
}

void GameManager::OnRaceLoss() {
  InGameUIManager* ui = InGameUIManager::Instance;
  if (!ui) return;
  ui->LevelFailed();
  if (ui->failText) ui->failText->SetText(" Race Lost Finish in the first two next time ");
}

void GameManager::TurnAiOff() {
  for (auto& ai : allAiCars)
    if (ai) ai->SetEnabled(false);
}

void GameManager::CarUnlockCheck() {
  levelsCleared = Prefs::GetInt(keys::ClearedLevels, 0);
  if (mainCanvas) mainCanvas->SetActive(false);
  levelsCleared += 1;
  specialUnlockIndex = Prefs::GetInt(keys::SpecialUnlockIndex, 0);
  const int readIndex = specialUnlockIndex;
  if (readIndex <= 1 && levelCompleted) {
    if (specialUnlockCanvas) specialUnlockCanvas->SetActive(true);
    if (specialUnlockHolder) {
      specialUnlockHolder->SetActive(true);
      if (Transform* pic = specialUnlockHolder->transform().GetChild(readIndex)) pic->object().SetActive(true);
    }
    if (levelsCleared <= 4) {
      if (unlockText) unlockText->SetText("Complete " + std::to_string(5 - levelsCleared) + " More Levels to Unlock ");
      if (unlockslider) unlockslider->SetFillAmount(math::Clamp01(levelsCleared / 5.0f));
      Prefs::SetInt(keys::ClearedLevels, levelsCleared);
    }
    if (levelsCleared >= 3) {
      if (specialUnlockCanvas) specialUnlockCanvas->SetActive(true);
      if (specialUnlockPanel) specialUnlockPanel->SetActive(true);
      if (unlockText) unlockText->SetText("Congratulations this car is now Unlocked ");
      UnlockCar();
      if (unlockslider) unlockslider->SetFillAmount(1.0f);
    }
  }
  if (readIndex == 2 && levelCompleted) {
    if (mainCanvas) mainCanvas->SetActive(true);
    // Both special vehicles are owned, so no canvas (and no Continue) comes up:
    // the won race goes on to its level-complete panel straight away.
    if (InGameUIManager::Instance) InGameUIManager::Instance->OnJeepLevelComplete();
  }
}

void GameManager::UnlockCar() {
  if (fireWorks) fireWorks->SetActive(true);
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx("Applause");
  if (specialUnlockIndex >= 0 && specialUnlockIndex < static_cast<int>(VehicleData.size())) {
    if (const TankMetaDataRef& data = VehicleData[static_cast<size_t>(specialUnlockIndex)]) {
      data->isUnlocked = true;
      Prefs::SetInt(data->name, 1);
    }
  } else {
    Log::Warning("special vehicle {} has no data asset; nothing marked as owned", specialUnlockIndex);
  }
  Prefs::SetInt(keys::ClearedLevels, 0);
  Prefs::SetInt(keys::SpecialUnlockIndex, specialUnlockIndex + 1);
  Prefs::SetInt(keys::SelectedVehicle, specialUnlockIndex + 1);
}

void GameManager::OnSpecialUnlockContinue() {
  if (specialUnlockCanvas) specialUnlockCanvas->SetActive(false);
  if (fireWorks) fireWorks->SetActive(false);
  if (mainCanvas) mainCanvas->SetActive(true);
  if (levelCompleted && InGameUIManager::Instance) InGameUIManager::Instance->OnJeepLevelComplete();
}

// ---------------------------------------------------------------------------------
// Free-roam rewards and welcome.

void GameManager::OnFreeRoamCoin() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx("CoinSound");
  // The path line stops following; the spawn timer brings the next coin once 10 s
  // have passed since this one appeared.
  if (freeRoamManager) freeRoamManager->isCoinSpawned = false;
  PayFreeRoamCoins(200);
}

void GameManager::OnFreeRoamSmallCoin() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx("CoinSound");
  PayFreeRoamCoins(50);
}

void GameManager::PayFreeRoamCoins(int amount) {
  int c = Prefs::GetInt(keys::Coins, 0);
  if (rewardText) rewardText->SetText("You Earned " + std::to_string(amount) + " Coins");
  Prefs::SetInt(keys::Coins, c + amount);
  // Each message hides the line 5 s after its own start, so a second coin taken
  // soon after the first has its message cut short by the first one's end.
  StartCoroutine(ShowObjective());
}

Task GameManager::OnFreeRoamStart() {
  if (vehicleCamera) vehicleCamera->SetActive(true);
  if (rewardText) rewardText->object().SetActive(true);
  for (const char* line :
       {"Welcome to Free Roam", "Gather Coins to fill up your wallet!", "Leave anytime through the Pause Menu"}) {
    if (rewardText) rewardText->SetText(line);
    co_await WaitForSeconds(2.0f);
  }
  if (rewardText) rewardText->object().SetActive(false);
}

}  // namespace sc
