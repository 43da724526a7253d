/*
 * Switches scene objects on and off from button handlers and keeps lasting choices in the
 * preference store. Start brings both into a known state: it clears the mode flags, unlocks the
 * modes already earned and applies the saved control scheme through the same handler its button
 * uses. PlayGame runs a coroutine that waits for the ad step before it loads gameplay. The daily
 * reward panel can outlive a scene, so empty references to it are looked up again.
 */
#include "game/ui/menu/UIManager.h"

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Screen.h"
#include "game/ads/AdsController.h"
#include "game/audio/AudioManager.h"
#include "game/core/PrefKeys.h"
#include "game/ui/menu/DailyRewardPanel.h"
#include "kits/uifx/UIShine.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {
namespace {
// An empty reference is skipped, so a scene may leave a panel unset without breaking a transition.
void Show(const Ref<SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

// Silent when no audio manager exists, so handlers can call it without a check.
void UIManager::PlaySfx(const char* name) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx(name);
}

void UIManager::Awake() { instance = this; }

void UIManager::OnDestroy() {
  // A newer menu's Awake may already have replaced the instance; clearing it without this test
  // would drop the live one.
  if (instance.get() == this) instance.reset();
}

void UIManager::Start() {
  // Looked up before the first-run step too, so a kept daily reward object is
  // the one hidden for the tutorial.
  FindDailyRewardPanel();
  // A missing key reads as 0 and so counts as a first run.
  if (Prefs::GetInt(keys::FirstStart, 0) <= 0)
    for (auto& item : tutorialStuff) {
      Show(dailyRewardPanel, false);
      Show(topHeader, false);
      Show(item, true);
    }
  // A level button sets only its own mode's flag, so without this a mode picked earlier would stay
  // flagged beside the new one.
  Prefs::SetInt(keys::IsJeepLevel, 0);
  Prefs::SetInt(keys::IsTankLevel, 0);
  Prefs::SetInt(keys::IsAALevel, 0);
  ShowCash();
  // An effects source that is still muted here would swallow the menu's button sounds.
  if (AudioManager::Instance && AudioManager::Instance->sfXSource && AudioManager::Instance->sfXSource->mute)
    AudioManager::Instance->sfXSource->mute = false;
  // Only a fully stopped clock is restarted; any other scale, say 0.5, is kept.
  if (Time::timeScale() == 0) Time::SetTimeScale(1);

  const int highestJeep = Prefs::GetInt(keys::HighestJeepLevelCleared, 0);
  // The tests are strict: a stored 4 opens neither mode, 5 opens the tank mode, and 8 opens the
  // anti-aircraft mode as well.
  if (highestJeep > 4) UnlockModeButton(tankLevelButton, tankLockedGraphic);
  if (highestJeep > 7) UnlockModeButton(aaModeButton, aaLockedGraphic);

  // Each handler stores its scheme again, which writes back the value just read; on a fresh store
  // that makes the default 0 explicit.
  switch (Prefs::GetInt(keys::Controls, 0)) {
    case 2:
      OnJoyStickControllerButton();
      break;
    case 1:
      OnWheelControllerButton();
      break;
    case 0:
      OnArrowControllerButton();
      break;
    default:
      break;  // an unknown scheme leaves the buttons and the mode as authored
  }
  Screen::SetKeepAwake(true);
  FindDailyRewardPanel();
  ShowCash();
  if (AdsController* ads = AdsController::Instance()) ads->ShowBanner(BannerPosition::TopLeft);
}

// Can be called repeatedly: a panel or a day list that is still alive is kept, and only empty ones
// are filled.
void UIManager::FindDailyRewardPanel() {
  if (!dailyRewardPanel) {
    // The daily reward object of an earlier visit is kept across loads (and may be
    // hidden), so inactive objects count.
    for (Scene* s : Engine::LiveScenesActiveFirst())
      if (auto* o = s->Find(kDailyRewardObjectName, true)) {
        // The active scene is searched first and the first match ends the search.
        dailyRewardPanel = o;
        break;
      }
  }
  // The day buttons the scene gave belonged to a copy that went with it; take the
  // kept panel's own.
  bool daysGone = !myDays.empty();
  // Stays true only if every entry is empty; one living day button among seven is enough to keep
  // the list.
  for (auto& d : myDays) daysGone = daysGone && !d;
  if ((myDays.empty() || daysGone) && dailyRewardPanel)
    if (auto* panel = dailyRewardPanel->GetComponent<DailyRewardPanel>()) myDays = panel->MyButtons;
}

// --- Panel transitions -------------------------------------------------------

void UIManager::OnMainMenuPlay() {
  Show(mainMenuPanel, false);
  Show(modeSelectPanel, true);
  PlaySfx("Button Click");
}

void UIManager::OnSettings() {
  Show(settingsPanel, true);
  PlaySfx("Button Click");
}

void UIManager::OnSettingsBack() {
  Show(settingsPanel, false);
  PlaySfx("Button Click");
}

void UIManager::OnExitButton() {
  Show(exitPanel, true);
  Show(mainMenuPanel, false);
  PlaySfx("Button Click");
}

void UIManager::OnCancelExitButton() {
  Show(exitPanel, false);
  Show(mainMenuPanel, true);
  PlaySfx("Button Click");
}

void UIManager::OnDoExitButton() { Application::Quit(); }

float UIManager::LevelBarValue(int highestLevel, int divisor) {
  if (divisor <= 0) return 0;
  const int q = highestLevel / divisor;
  // The quotient is whole, so the bar stands at one end or the other: with divisor 10, level 9
  // gives 0, level 10 gives 1, and level 25 gives 2, held to 1.
  return q <= 0 ? 0.0f : (q >= 1 ? 1.0f : float(q));
}

void UIManager::OnJeepMode() {
  Show(modeSelectPanel, false);
  Show(jeepModePanel, true);
  if (jeepLevelBar) jeepLevelBar->SetValue(LevelBarValue(Prefs::GetInt(keys::HighestJeepLevelCleared, 0), 10));
}

// Unlike the other two modes this one goes through vehicle selection first; OnTankSelectDone then
// opens the level list and sets its bar.
void UIManager::OnTankMode() {
  Show(modeSelectPanel, false);
  Show(tankSelectPanel, true);
}

void UIManager::OnTankSelectDone() {
  Show(tankSelectPanel, false);
  Show(tankModePanel, true);
  if (tankLevelBar) tankLevelBar->SetValue(LevelBarValue(Prefs::GetInt(keys::HighestTankLevelCleared, 0), 10));
}

void UIManager::OnAAMode() {
  Show(modeSelectPanel, false);
  Show(aaModePanel, true);
  if (aaLevelBar) aaLevelBar->SetValue(LevelBarValue(Prefs::GetInt(keys::HighestAALevelCleared, 0), 5));
}

void UIManager::OnModeExit() {
  // The anti-aircraft list is left alone here; its own back control hides it.
  Show(tankModePanel, false);
  Show(jeepModePanel, false);
  Show(modeSelectPanel, true);
}

void UIManager::OnModeSelectExitButton() {
  // The sweep comes before the panels are shown, since a panel that is also in allPanels would
  // otherwise be hidden again.
  for (auto& p : allPanels) Show(p, false);
  Show(BGImage, false);
  Show(busSelectPanel, true);
  Show(busContainer, true);
  Show(modeSelectPanel, false);
}

void UIManager::OnCarSelectDone() {
  Show(busContainer, false);
  Show(busSelectPanel, false);
  Show(modeSelectPanel, true);
  Show(BGImage, true);
  PlaySfx("CarSelect");
}

void UIManager::OnBusSelectExit() {
  // Here too the sweep runs first, so the main menu ends up visible even if the list contains it.
  for (auto& p : allPanels) Show(p, false);
  Show(busContainer, false);
  Show(busSelectPanel, false);
  Show(mainMenuPanel, true);
  Show(BGImage, true);
}

void UIManager::OnLevelSelectDone() { Show(levelSelectPanel, false); }

void UIManager::OnLevelSelectExitButton() {
  Show(levelSelectPanel, false);
  Show(mainMenuPanel, true);
  Show(topHeaderExitButton, true);
}

void UIManager::OnBuyPopupExit() { Show(buyPopup, false); }

// --- Sounds, links, play -----------------------------------------------------

void UIManager::ButtonClicked() { PlaySfx("Button Click"); }
void UIManager::BackButton() { PlaySfx("Back Button"); }

void UIManager::PrivacyPolicyLink() { Application::OpenURL(privacyPolicy); }
void UIManager::RateUsLink() { Application::OpenURL(rateUs); }
void UIManager::MoreGameLink() { Application::OpenURL(moreGames); }

// Returns at once; the ad wait and the scene load carry on in the coroutine.
void UIManager::PlayGame() { StartCoroutine(PlaySequence()); }

Task UIManager::PlaySequence() {
  // Stopping the source also ends a looping effect.
  if (AudioManager::Instance && AudioManager::Instance->sfXSource) AudioManager::Instance->sfXSource->Stop();
  // Nothing below runs until this step has finished, so the gameplay load cannot start while it is
  // still pending.
  co_await AdsController::InterstitialBehindLoadingScreen();
  // Without a loading screen the sequence ends here and the menu stays open.
  if (LoadingScreen) {
    LoadingScreen->object().SetActive(true);
    LoadingScreen->LoadLevelString("Gameplay");
  }
}

// --- Control schemes ---------------------------------------------------------

void UIManager::ApplyControls(int controls, int mobileMode, const Ref<Image>& selected) {
  // Stored for the gameplay scene and the next menu visit, while the kit's mode is changed at
  // once.
  Prefs::SetInt(keys::Controls, controls);
  VehicleSceneManager::SetMobileControlMode(mobileMode);
  // Every button is redrawn, not just the chosen one, so the previous choice loses its highlight.
  for (const Ref<Image>* b : {&arrowsButton, &steeringButton, &analogButton})
    if (*b) (*b)->sprite = (b->get() == selected.get()) ? controlsSelected : controlsDefault;
}

// "Controls" 2 is the third button's scheme: steering by tilting the device (the
// kit's tilt mode, not its on-screen stick).
void UIManager::OnArrowControllerButton() { ApplyControls(0, VehicleSceneManager::TouchButtons, arrowsButton); }
void UIManager::OnWheelControllerButton() { ApplyControls(1, VehicleSceneManager::SteeringWheel, steeringButton); }
void UIManager::OnJoyStickControllerButton() { ApplyControls(2, VehicleSceneManager::Tilt, analogButton); }

// Only ever unlocks: a mode not yet earned is left as authored because Start does not call this
// for it.
void UIManager::UnlockModeButton(const Ref<Button>& button, const Ref<SceneObject>& lockGraphic) {
  if (button) {
    button->interactable = true;
    if (auto* shine = button->GetComponent<UIShine>()) shine->SetEnabled(true);
  }
  Show(lockGraphic, false);
}

// --- Coins and the daily reward ----------------------------------------------

void UIManager::ShowCash() {
  // Read from the store on each call, so whoever changes the coins must write them before calling
  // this.
  const std::string coins = fmt::format("{}", Prefs::GetInt(keys::Coins, 0));
  if (HeaderCoinValueDisplay) HeaderCoinValueDisplay->SetText(coins);
  if (HeaderCoinValueDisplay2) HeaderCoinValueDisplay2->SetText(coins);
}

void UIManager::OnDailyRewardButton() {
  // The reference may still be empty or its object gone, so it is looked up again before showing.
  FindDailyRewardPanel();
  Show(dailyRewardPanel, true);
  PlaySfx("Button Click");
}

void UIManager::OnDailyRewardPanelExit() {
  // Also brings back the main menu and the header, which the first-run step in Start may have
  // hidden.
  Show(dailyRewardPanel, false);
  Show(mainMenuPanel, true);
  Show(topHeader, true);
  PlaySfx("Button Click");
}

// Adds no coins itself: the reward must already be in the store, or the header shows the old
// amount.
void UIManager::DailyRewardClaimed() {
  const int coins = Prefs::GetInt(keys::Coins, 0);
  ShowCash();
  Log::Info("Coin EARNED HERE : {}", coins);
  PlaySfx("CoinSound");
}

void UIManager::OnDailyRewardClaimed() { PlaySfx("DailyRewardClaimed"); }

void UIManager::OnDailyRewardReset() {
  for (auto& d : myDays)
    if (d)
      if (Transform* child = d->transform().GetChild(4)) child->object().SetActive(false);
}

}  // namespace sc
