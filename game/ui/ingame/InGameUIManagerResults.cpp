// Level results: a won level pays 1000 coins, advances the mode's progress and
// shows the clear panel with its two coin tallies; a lost level freezes the game
// behind the fail panel; a timed-out one shows the fail panel with the time-up line.
#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {

namespace {

constexpr int kLevelReward = 1000;
constexpr int kTallyStep = 25;           // coins per tally step
constexpr float kTallyFillStep = 0.05f;  // fill bar per step (full after 20)
constexpr float kTallyDelay = 1.5f;      // seconds before the tallies start
constexpr float kTallyStepWait = 0.01f;
constexpr float kTallyMaxSeconds = 6.0f;  // a tally that runs longer stops unfinished

// Stored numbers can be anything a damaged store holds: sums stop at the int range
// instead of wrapping.
int Plus(int a, int b) {
  long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Writes `prefix` and `n` (as std::to_string writes it) into the text's own
// string: a tally step reuses its capacity instead of making a new string.
void ShowNumber(Text& text, std::string_view prefix, int n) {
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  text.text.assign(prefix);
  text.text.append(digits, end);
}

constexpr std::string_view kTotalPrefix = "Total Coins : ";

void PayReward() { Prefs::SetInt(keys::Coins, Plus(Prefs::GetInt(keys::Coins, 0), kLevelReward)); }

void KillPlayerEngine() {
  if (CarController* car = VehicleSceneManager::activePlayerVehicle()) car->KillEngine();
}

void PlaySfx(const char* name) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx(name);
}

}  // namespace

// The keys of one mode: the level played, the highest unlocked level, the last
// earlier level won again, and the mode's last level.
struct InGameUIManager::ModeKeys {
  enum class Mode { Jeep, Tank, AA } mode;
  const char* selected;
  const char* highest;
  const char* replayed;
  int lastLevel;
  Ref<AudioSource> InGameUIManager::*music;
};

void InGameUIManager::OnJeepLevelComplete() {
  static const ModeKeys k{ModeKeys::Mode::Jeep,
                          keys::selectedJeepLevel,
                          keys::HighestJeepLevelCleared,
                          keys::CurrentJeepLevelCleared,
                          10,
                          &InGameUIManager::JeepBGM};
  LevelWon(k);
}

void InGameUIManager::OnTankLevelComplete() {
  static const ModeKeys k{ModeKeys::Mode::Tank,
                          keys::selectedTankLevel,
                          keys::HighestTankLevelCleared,
                          keys::CurrentTankLevelCleared,
                          10,
                          &InGameUIManager::tankBGM};
  LevelWon(k);
}

void InGameUIManager::OnAALevelComplete() {
  static const ModeKeys k{
      ModeKeys::Mode::AA,     keys::selectedAALevel, keys::HighestAALevelCleared, keys::CurrentAALevelCleared, 5,
      &InGameUIManager::AABGM};
  LevelWon(k);
}

void InGameUIManager::LevelWon(const ModeKeys& k) {
  if (const Ref<AudioSource>& music = this->*k.music) music->mute = true;
  PlaySfx("LevelComplete");
  if (k.mode == ModeKeys::Mode::Tank) {
    SceneObject* p = GameManager::Instance ? GameManager::Instance->player.get() : nullptr;
    if (p)
      if (auto* src = p->GetComponent<AudioSource>()) src->mute = true;
    if (dragPanel) dragPanel->SetActive(false);
  } else if (k.mode == ModeKeys::Mode::AA) {
    if (aaControlsPanel) aaControlsPanel->SetActive(false);
  }
  Prefs::SetInt(keys::LevelCleared, 1);
  if (clearPanel) clearPanel->SetActive(true);
  if (k.mode == ModeKeys::Mode::Jeep)
    RecordBestTime();
  else if (bestTimeText)
    bestTimeText->object().SetActive(false);

  int sel = Prefs::GetInt(k.selected, 0);
  int high = Prefs::GetInt(k.highest, 0);
  PayReward();
  if (sel >= k.lastLevel) DisableNextButton();
  if (sel < high)
    Prefs::SetInt(k.replayed, sel);  // an earlier level won again: progress stays
  else
    Prefs::SetInt(k.highest, Plus(sel, 1));  // the newest level: the next one unlocks

  // The tank's win is announced twice, over its own engine noise.
  if (k.mode == ModeKeys::Mode::Tank) PlaySfx("LevelComplete");
  LevelCompleteDecor();
  CustomAnalytic("WinLevel");
}

void InGameUIManager::DoubleRewards() {
  PayReward();
  LevelCompleteDecor();
}

void InGameUIManager::LevelCompleteDecor() {
  // The stored total already holds the reward just paid; the total line counts up
  // from the total before it and so ends on the stored total.
  int total = Prefs::GetInt(keys::Coins, 0);
  StartCoroutine(CoinAdder2());
  StartCoroutine(CoinAdder(Plus(total, -kLevelReward)));
}

Task InGameUIManager::CoinAdder2() {
  co_await WaitForSeconds(kTallyDelay);
  int count = 0;
  float elapsed = 0;
  while (elapsed <= kTallyMaxSeconds) {
    count += kTallyStep;
    if (bonusTextDefinition) ShowNumber(*bonusTextDefinition, {}, count);
    co_await WaitForSeconds(kTallyStepWait);
    elapsed += Time::deltaTime();
    if (count >= kLevelReward) {
      if (bonusTextDefinition) ShowNumber(*bonusTextDefinition, {}, count);
      PlaySfx("CoinJingle");
      co_return;
    }
  }
}

Task InGameUIManager::CoinAdder(int CurrentCoin) {
  if (bonusTextValue) bonusTextValue->object().SetActive(false);
  co_await WaitForSeconds(kTallyDelay);
  int total = CurrentCoin;
  float elapsed = 0;
  while (elapsed <= kTallyMaxSeconds) {
    // The bar keeps whatever fill the scene gave it and grows from there.
    if (levelCompleteFillImage)
      levelCompleteFillImage->SetFillAmount(levelCompleteFillImage->fillAmount() + kTallyFillStep);
    total = Plus(total, kTallyStep);
    if (bonusTextValue) ShowNumber(*bonusTextValue, kTotalPrefix, total);
    co_await WaitForSeconds(kTallyStepWait);
    elapsed += Time::deltaTime();
    if (total >= Plus(CurrentCoin, kLevelReward)) {
      if (bonusTextValue) {
        ShowNumber(*bonusTextValue, kTotalPrefix, total);
        bonusTextValue->object().SetActive(true);
      }
      PlaySfx("CoinJingle");
      co_return;
    }
  }
}

void InGameUIManager::LevelFailed() {
  if (dragPanel) dragPanel->SetActive(false);
  KillPlayerEngine();
  Time::SetTimeScale(0);
  if (failPanel) failPanel->SetActive(true);
  if (AudioManager::Instance && AudioManager::Instance->musicSource) AudioManager::Instance->musicSource->mute = true;
  if (BGM) BGM->mute = true;
  CustomAnalytic("FailLevel");
}

void InGameUIManager::OnTimeout() {
  KillPlayerEngine();
  if (failPanel) failPanel->SetActive(true);
  if (failText) failText->SetText(" Time UP Be faster next time ");
}

// --- Next level ----------------------------------------------------------------------

void InGameUIManager::NextButtonImplementation() {
  HideBannerNative();
  CustomAnalytic("NextLevel");
  // NEXT advances the level that was played (the dispatch's own rule).
  switch (GameManager::PlayedMode()) {
    case PlayMode::Tank:
      OnTankNextButton();
      break;
    case PlayMode::Driving:
      OnJeepNextButton();
      break;
    case PlayMode::AntiAircraft:
      OnAANextButton();
      break;
    case PlayMode::None:
      break;
  }
}

namespace {
void AdvanceLevel(const char* selectedKey) { Prefs::SetInt(selectedKey, Plus(Prefs::GetInt(selectedKey, 0), 1)); }
}  // namespace

void InGameUIManager::OnJeepNextButton() {
  for (const auto& p : allPanels)
    if (p) p->SetActive(false);
  AdvanceLevel(keys::selectedJeepLevel);
  StartCoroutine(LoadLevel());
}

void InGameUIManager::OnTankNextButton() {
  for (const auto& p : allPanels)
    if (p) p->SetActive(false);
  AdvanceLevel(keys::selectedTankLevel);
  StartCoroutine(LoadLevel());
}

void InGameUIManager::OnAANextButton() {
  HideBannerNative();
  for (const auto& p : allPanels)
    if (p) p->SetActive(false);
  AdvanceLevel(keys::selectedAALevel);
  StartCoroutine(LoadLevel());
}

void InGameUIManager::DisableNextButton() {
  if (nextButton) nextButton->SetActive(false);
}

}  // namespace sc
