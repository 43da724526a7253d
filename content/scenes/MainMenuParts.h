#pragma once
// The pieces of the "MainMenu" scene, built by the functions below and wired by
// BuildMainMenu. Object names are stable: scripts click them by path.
//
//   Canvas/Background                          the menu background (BGImage)
//   Canvas/TopHeader/Coins/Value               coin total (HeaderCoinValueDisplay)
//   Canvas/TopHeader/ExitButton                the header's exit (topHeaderExitButton)
//   Canvas/MainMenuPanel/PlayButton, SettingsButton, DailyRewardButton, ExitButton,
//                         PrivacyButton, RateUsButton, MoreGamesButton, TapHint
//   Canvas/ModeSelectPanel/JeepModeButton, TankModeButton, AAModeButton,
//                          GarageButton, BackButton
//   Canvas/JeepModePanel/Scroll/Content/Level1..10, Canvas/JeepModePanel/BackButton
//   Canvas/TankModePanel/Scroll/Content/Level1..10, Canvas/AAModePanel/... Level1..5
//   Canvas/LevelSelectPanel/PlayButton, CloseButton, HomeButton
//   Canvas/TankSelectPanel/Shop/PrevButton, NextButton, BuyButton, PlayButton
//   Canvas/TankSelectPanel/BackButton, TouchArea (the drag over the tank)
//   Canvas/BusSelectPanel/DoneButton, HomeButton
//   Canvas/SettingsPanel/Controls/ArrowsButton, WheelButton, TiltButton
//   Canvas/SettingsPanel/Sound/MusicSlider, MusicMinus, MusicPlus, MusicValue,
//                              SfxSlider, SfxMinus, SfxPlus, SfxValue, SaveButton
//   Canvas/SettingsPanel/BackButton
//   Canvas/ExitPanel/YesButton, NoButton       Canvas/BuyPopup/OkButton
//   Daily Rewards Landscape/Window/ClaimButton, CloseButton, CloseWindowButton,
//                         TimeDue, Days/Day1..7, RewardPopup/CollectButton
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Ui.h"

namespace sc {
class UIManager;
class VehicleShopSystem;
class SliderController;
class DailyRewardPanel;
class LevelSelector;

namespace content::menu {

// One mode's level list panel.
struct LevelList {
  SceneObject* panel = nullptr;
  Scrollbar* bar = nullptr;
  Button* back = nullptr;
  std::vector<Button*> buttons;
  std::vector<LevelSelector*> selectors;
};

struct Parts {
  SceneObject* canvas = nullptr;
  UIManager* ui = nullptr;

  // Main menu and header.
  SceneObject* background = nullptr;
  SceneObject* mainMenuPanel = nullptr;
  Button* playButton = nullptr;
  Button* settingsButton = nullptr;
  Button* dailyButton = nullptr;
  Button* exitButton = nullptr;
  Button* privacyButton = nullptr;
  Button* rateUsButton = nullptr;
  Button* moreGamesButton = nullptr;
  SceneObject* tutorialHint = nullptr;
  SceneObject* topHeader = nullptr;
  Text* headerCoins = nullptr;
  Button* headerExitButton = nullptr;

  // Mode select and the level lists.
  SceneObject* modeSelectPanel = nullptr;
  Button* jeepModeButton = nullptr;
  Button* tankModeButton = nullptr;
  SceneObject* tankLock = nullptr;
  Button* aaModeButton = nullptr;
  SceneObject* aaLock = nullptr;
  Button* garageButton = nullptr;
  Button* modeBackButton = nullptr;
  LevelList jeep, tank, aa;
  SceneObject* levelSelectPanel = nullptr;
  Text* levelSelectTitle = nullptr;
  Button* levelPlayButton = nullptr;
  Button* levelCloseButton = nullptr;
  Button* levelHomeButton = nullptr;

  // Tank showroom and shop.
  SceneObject* tankSelectPanel = nullptr;
  VehicleShopSystem* shop = nullptr;
  Button* prevButton = nullptr;
  Button* nextButton = nullptr;
  Button* buyButton = nullptr;
  Button* tankPlayButton = nullptr;
  Button* tankBackButton = nullptr;
  Text* shopCoins = nullptr;
  Text* tankName = nullptr;
  SceneObject* buyPopup = nullptr;
  Button* buyPopupOk = nullptr;

  // Vehicle select (the garage) and its 3D set.
  SceneObject* busSelectPanel = nullptr;
  SceneObject* busContainer = nullptr;
  Button* busDoneButton = nullptr;
  Button* busHomeButton = nullptr;

  // Settings.
  SceneObject* settingsPanel = nullptr;
  Button* settingsBack = nullptr;
  Button* arrowsButton = nullptr;
  Button* wheelButton = nullptr;
  Button* tiltButton = nullptr;
  Image* arrowsBadge = nullptr;
  Image* wheelBadge = nullptr;
  Image* tiltBadge = nullptr;
  SliderController* sound = nullptr;
  Button* musicMinus = nullptr;
  Button* musicPlus = nullptr;
  Button* sfxMinus = nullptr;
  Button* sfxPlus = nullptr;
  Button* soundSave = nullptr;

  // Exit.
  SceneObject* exitPanel = nullptr;
  Button* exitYes = nullptr;
  Button* exitNo = nullptr;

  // Daily reward.
  SceneObject* dailyRoot = nullptr;
  DailyRewardPanel* dailyPanel = nullptr;
};

// Sprites of the control scheme badges.
inline constexpr const char* kSchemeSelected = "check";
inline constexpr const char* kSchemeDefault = "ring";

void BuildWorld(Scene& s, Parts& p);
void BuildBackgroundAndHeader(Scene& s, Parts& p);
void BuildMainMenuPanel(Scene& s, Parts& p);
void BuildModeSelect(Scene& s, Parts& p);
void BuildLevelLists(Scene& s, Parts& p);
void BuildTankSelect(Scene& s, Parts& p);
void BuildGarage(Scene& s, Parts& p);
void BuildSettings(Scene& s, Parts& p);
void BuildExitAndPopups(Scene& s, Parts& p);
void BuildDailyReward(Scene& s, Parts& p);

// A settings sub-page's way in and out: `open` (in the settings panel) clicks,
// refreshes the page through `onOpen` when given and shows `panel`; `back` goes
// back with the menu's back sound and hides it.
void WireSubPage(UIManager* ui, Button* open, Button* back, SceneObject* panel, std::function<void()> onOpen = {});

}  // namespace content::menu
}  // namespace sc
