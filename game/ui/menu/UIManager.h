#pragma once
// The main menu's controller. It owns the menu's panels and switches between them
// as the player presses buttons, unlocks the tank and anti-aircraft mode buttons
// from the driving progress, restores the saved control scheme, shows the banner,
// opens the three web links and starts the gameplay scene: first an interstitial
// when one can be shown, then the loading screen. The choices travel to the
// gameplay scene through the preference store only.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"
#include "game/core/LoadingScreenManager.h"

namespace sc {

class UIManager : public Behaviour {
 public:
  // The current menu controller: the last one created.
  static inline Ref<UIManager> instance;

  Ref<LoadingScreenManager> LoadingScreen;
  Ref<Text> HeaderCoinValueDisplay;
  Ref<Text> HeaderCoinValueDisplay2;
  Ref<SceneObject> exitPanel;
  Ref<SceneObject> levelSelectPanel;
  Ref<SceneObject> modeSelectPanel;
  Ref<SceneObject> jeepModePanel;
  Ref<SceneObject> tankModePanel;
  Ref<SceneObject> aaModePanel;
  Ref<SceneObject> mainMenuPanel;
  Ref<SceneObject> busSelectPanel;
  Ref<SceneObject> busContainer;
  Ref<SceneObject> settingsPanel;
  Ref<SceneObject> tankSelectPanel;
  std::vector<Ref<SceneObject>> allPanels;  // hidden at once by the vehicle-select moves
  Ref<SceneObject> BGImage;
  Ref<SceneObject> buyPopup;
  Ref<SceneObject> dailyRewardPanel;
  Ref<SceneObject> topHeader;
  Ref<SceneObject> topHeaderExitButton;
  Ref<Image> steeringButton;
  Ref<Image> arrowsButton;
  Ref<Image> analogButton;
  std::string controlsSelected;
  std::string controlsDefault;
  std::vector<Ref<SceneObject>> myDays;  // the daily reward panel's day buttons
  // Authored locked: not interactable, lock shown, shine off.
  Ref<Button> tankLevelButton;
  Ref<SceneObject> tankLockedGraphic;
  Ref<Button> aaModeButton;
  Ref<SceneObject> aaLockedGraphic;
  std::vector<Ref<SceneObject>> tutorialStuff;  // shown while the first-run drive is not done
  Ref<Scrollbar> jeepLevelBar;
  Ref<Scrollbar> tankLevelBar;
  Ref<Scrollbar> aaLevelBar;
  // The web addresses of the link buttons (configuration from the settings file).
  std::string privacyPolicy;
  std::string rateUs;
  std::string moreGames;

  // The daily reward object's name, looked up when the scene left it unset.
  static constexpr const char* kDailyRewardObjectName = "Daily Rewards Landscape";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Panel transitions.
  void OnMainMenuPlay();
  void OnSettings();
  void OnSettingsBack();
  void OnExitButton();
  void OnCancelExitButton();
  void OnDoExitButton();
  void OnJeepMode();
  void OnTankMode();
  void OnTankSelectDone();
  void OnAAMode();
  void OnModeExit();
  void OnModeSelectExitButton();
  void OnCarSelectDone();
  void OnBusSelectExit();
  void OnLevelSelectDone();
  void OnLevelSelectExitButton();
  void OnBuyPopupExit();

  void ButtonClicked();
  void BackButton();
  void PlayGame();
  void PrivacyPolicyLink();
  void RateUsLink();
  void MoreGameLink();
  void OnArrowControllerButton();
  void OnWheelControllerButton();
  void OnJoyStickControllerButton();

  // Coins and the daily reward.
  void ShowCash();
  void OnDailyRewardButton();
  void OnDailyRewardPanelExit();
  void DailyRewardClaimed();
  void OnDailyRewardClaimed();
  void OnDailyRewardReset();

  // The scroll position of a level list: the whole-number quotient of the mode's
  // highest level by the divisor, clamped to 0..1 (integer division on purpose:
  // the list only moves once the key reaches the divisor).
  static float LevelBarValue(int highestLevel, int divisor);

  Task PlaySequence();

 private:
  void ApplyControls(int controls, int mobileMode, const Ref<Image>& selected);
  void UnlockModeButton(const Ref<Button>& button, const Ref<SceneObject>& lockGraphic);
  void FindDailyRewardPanel();
  static void PlaySfx(const char* name);
};

}  // namespace sc
