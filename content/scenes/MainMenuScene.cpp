// The "MainMenu" scene: the 3D showroom and garage, the menu canvas with every
// panel, the daily reward object, the loading screen, and the wiring of every
// control to the menu controller (UIManager) and its helpers.
#include "content/scenes/AdsSetup.h"
#include "content/scenes/AudioSetup.h"
#include "content/scenes/MainMenuBestTimes.h"
#include "content/scenes/MainMenuControls.h"
#include "content/scenes/MainMenuParts.h"
#include "content/scenes/MainMenuQuality.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/UiBuilder.h"
#include "content/sound/SoundBank.h"
#include "engine/platform/Settings.h"
#include "engine/prefs/Prefs.h"
#include "game/audio/RadioMix.h"
#include "game/components/ButtonLongPressListener.h"
#include "game/components/OnButtonPressed.h"
#include "game/core/LoadingScreenManager.h"
#include "game/core/PrefKeys.h"
#include "game/ui/menu/DailyRewardPanel.h"
#include "game/ui/menu/LevelSelector.h"
#include "game/ui/menu/SliderController.h"
#include "game/ui/menu/UIManager.h"
#include "game/ui/menu/VehicleShopSystem.h"

namespace sc::content {

using namespace ui;
using menu::LevelList;
using menu::Parts;

namespace {

void Bind(Button* b, std::function<void()> fn) {
  if (b) b->onClick.Add(std::move(fn));
}

void SetUpController(Parts& p, LoadingScreenManager* loader) {
  UIManager* ui = p.ui;
  ui->LoadingScreen = loader;
  ui->HeaderCoinValueDisplay = p.headerCoins;
  ui->HeaderCoinValueDisplay2 = p.shopCoins;
  ui->exitPanel = p.exitPanel;
  ui->levelSelectPanel = p.levelSelectPanel;
  ui->modeSelectPanel = p.modeSelectPanel;
  ui->jeepModePanel = p.jeep.panel;
  ui->tankModePanel = p.tank.panel;
  ui->aaModePanel = p.aa.panel;
  ui->mainMenuPanel = p.mainMenuPanel;
  ui->busSelectPanel = p.busSelectPanel;
  ui->busContainer = p.busContainer;
  ui->settingsPanel = p.settingsPanel;
  ui->tankSelectPanel = p.tankSelectPanel;
  ui->allPanels = {p.mainMenuPanel,   p.modeSelectPanel,  p.jeep.panel,    p.tank.panel, p.aa.panel,
                   p.tankSelectPanel, p.levelSelectPanel, p.settingsPanel, p.exitPanel};
  ui->BGImage = p.background;
  ui->buyPopup = p.buyPopup;
  ui->dailyRewardPanel = p.dailyRoot;
  ui->topHeader = p.topHeader;
  ui->topHeaderExitButton = &p.headerExitButton->object();
  ui->steeringButton = p.wheelBadge;
  ui->arrowsButton = p.arrowsBadge;
  ui->analogButton = p.tiltBadge;
  ui->controlsSelected = menu::kSchemeSelected;
  ui->controlsDefault = menu::kSchemeDefault;
  for (auto& d : p.dailyPanel->MyButtons) ui->myDays.push_back(d);
  ui->tankLevelButton = p.tankModeButton;
  ui->tankLockedGraphic = p.tankLock;
  ui->aaModeButton = p.aaModeButton;
  ui->aaLockedGraphic = p.aaLock;
  ui->tutorialStuff = {p.tutorialHint};
  ui->jeepLevelBar = p.jeep.bar;
  ui->tankLevelBar = p.tank.bar;
  ui->aaLevelBar = p.aa.bar;
  // The web links are settings with safe defaults; only http(s) addresses open.
  ui->privacyPolicy = Settings::GetString(settings::LinksPrivacy);
  ui->rateUs = Settings::GetString(settings::LinksRateUs);
  ui->moreGames = Settings::GetString(settings::LinksMoreGames);
}

void WireMainMenu(Parts& p) {
  UIManager* ui = p.ui;
  Bind(p.playButton, [ui] { ui->OnMainMenuPlay(); });
  Bind(p.settingsButton, [ui] { ui->OnSettings(); });
  Bind(p.exitButton, [ui] { ui->OnExitButton(); });
  Bind(p.headerExitButton, [ui] { ui->OnExitButton(); });
  Bind(p.privacyButton, [ui] {
    ui->ButtonClicked();
    ui->PrivacyPolicyLink();
  });
  Bind(p.rateUsButton, [ui] {
    ui->ButtonClicked();
    ui->RateUsLink();
  });
  Bind(p.moreGamesButton, [ui] {
    ui->ButtonClicked();
    ui->MoreGameLink();
  });
  // The daily reward object may be the one kept from an earlier visit: the menu
  // finds it again when this scene's copy has gone.
  Bind(p.dailyButton, [ui] {
    ui->OnDailyRewardButton();
    if (ui->dailyRewardPanel)
      if (auto* panel = ui->dailyRewardPanel->GetComponent<DailyRewardPanel>()) panel->Open();
  });
  Bind(p.exitYes, [ui] { ui->OnDoExitButton(); });
  Bind(p.exitNo, [ui] { ui->OnCancelExitButton(); });
  Bind(p.buyPopupOk, [ui] {
    ui->ButtonClicked();
    ui->OnBuyPopupExit();
  });
}

void WireModeSelect(Parts& p) {
  UIManager* ui = p.ui;
  Bind(p.jeepModeButton, [ui] {
    ui->ButtonClicked();
    ui->OnJeepMode();
  });
  // The showroom is 3D: the menu background steps aside while it is open.
  Bind(p.tankModeButton, [ui] {
    ui->ButtonClicked();
    ui->OnTankMode();
    if (ui->BGImage) ui->BGImage->SetActive(false);
  });
  Bind(p.aaModeButton, [ui] {
    ui->ButtonClicked();
    ui->OnAAMode();
  });
  Bind(p.garageButton, [ui] {
    ui->ButtonClicked();
    ui->OnModeSelectExitButton();
  });
  Bind(p.modeBackButton, [ui] {
    ui->BackButton();
    ui->OnBusSelectExit();
  });
  Bind(p.busDoneButton, [ui] { ui->OnCarSelectDone(); });
  Bind(p.busHomeButton, [ui] {
    ui->BackButton();
    ui->OnBusSelectExit();
  });
}

void WireLevelList(Parts& p, LevelList& list, const std::string& modeName, bool antiAircraft) {
  UIManager* ui = p.ui;
  if (antiAircraft) {
    // The anti-aircraft list is left alone by OnModeExit: its back control hides
    // it itself and brings back mode select.
    SceneObject* panel = list.panel;
    SceneObject* modes = p.modeSelectPanel;
    Bind(list.back, [ui, panel, modes] {
      ui->BackButton();
      panel->SetActive(false);
      modes->SetActive(true);
    });
  } else {
    Bind(list.back, [ui] {
      ui->BackButton();
      ui->OnModeExit();
    });
  }
  SceneObject* popup = p.levelSelectPanel;
  Text* title = p.levelSelectTitle;
  for (size_t i = 0; i < list.buttons.size(); ++i) {
    LevelSelector* sel = list.selectors[i];
    const std::string label = modeName + " - LEVEL " + std::to_string(i + 1);
    Bind(list.buttons[i], [ui, sel, popup, title, label] {
      ui->ButtonClicked();
      sel->SetLevelValue();
      title->SetText(label);
      popup->SetActive(true);
    });
  }
}

void WireLevelPopup(Parts& p) {
  UIManager* ui = p.ui;
  Bind(p.levelPlayButton, [ui] {
    ui->ButtonClicked();
    ui->OnLevelSelectDone();
    ui->PlayGame();
  });
  Bind(p.levelCloseButton, [ui] {
    ui->BackButton();
    ui->OnLevelSelectDone();
  });
  std::vector<SceneObject*> lists = {p.jeep.panel, p.tank.panel, p.aa.panel};
  Bind(p.levelHomeButton, [ui, lists] {
    ui->BackButton();
    for (SceneObject* l : lists) l->SetActive(false);
    ui->OnLevelSelectExitButton();
  });
}

void WireShop(Parts& p) {
  UIManager* ui = p.ui;
  VehicleShopSystem* shop = p.shop;
  shop->tankNameText = p.tankName;
  Bind(p.nextButton, [shop] { shop->ChangeNext(); });
  Bind(p.prevButton, [shop] { shop->ChangePrevious(); });
  // A purchase the coins do not cover says so instead of doing nothing.
  Bind(p.buyButton, [ui, shop] {
    shop->UnlockBus();
    const int i = shop->currentVehicleIndex;
    const bool owned = i >= 0 && i < static_cast<int>(shop->VehicleData.size()) && shop->VehicleData[i]->isUnlocked;
    if (!owned && ui->buyPopup) ui->buyPopup->SetActive(true);
  });
  Bind(p.tankPlayButton, [ui] {
    ui->ButtonClicked();
    ui->OnTankSelectDone();
    if (ui->BGImage) ui->BGImage->SetActive(true);
  });
  SceneObject* panel = p.tankSelectPanel;
  SceneObject* modes = p.modeSelectPanel;
  Bind(p.tankBackButton, [ui, panel, modes] {
    ui->BackButton();
    panel->SetActive(false);
    modes->SetActive(true);
    if (ui->BGImage) ui->BGImage->SetActive(true);
  });
}

void WireSettings(Parts& p) {
  UIManager* ui = p.ui;
  SliderController* sound = p.sound;
  Bind(p.settingsBack, [ui] { ui->OnSettingsBack(); });
  Bind(p.arrowsButton, [ui] {
    ui->ButtonClicked();
    ui->OnArrowControllerButton();
  });
  Bind(p.wheelButton, [ui] {
    ui->ButtonClicked();
    ui->OnWheelControllerButton();
  });
  Bind(p.tiltButton, [ui] {
    ui->ButtonClicked();
    ui->OnJoyStickControllerButton();
  });
  sound->musicSlider->onValueChanged.Add([sound](float) { sound->MusicVolume(); });
  sound->sfxSlider->onValueChanged.Add([sound](float) { sound->SfxVolume(); });
  // A tap is the small step; holding adds the large one.
  Bind(p.musicMinus, [sound] { sound->DecreaseMusic(); });
  Bind(p.musicPlus, [sound] { sound->IncreaseMusic(); });
  Bind(p.sfxMinus, [sound] { sound->DecreaseSfx(); });
  Bind(p.sfxPlus, [sound] { sound->IncreaseSfx(); });
  auto hold = [](Button* b, std::function<void()> fn) {
    if (auto* l = b->object().GetComponent<ButtonLongPressListener>()) l->onLongPress.Add(std::move(fn));
  };
  // The volume buttons click the moment they are pressed (a hold is felt at once).
  for (Button* b : {p.musicMinus, p.musicPlus, p.sfxMinus, p.sfxPlus})
    b->object().AddComponent<OnButtonPressed>()->buttonDown.Add([ui] { ui->ButtonClicked(); });
  hold(p.musicMinus, [sound] { sound->DecreaseMusicHold(); });
  hold(p.musicPlus, [sound] { sound->IncreaseMusicHold(); });
  hold(p.sfxMinus, [sound] { sound->DecreaseSfxHold(); });
  hold(p.sfxPlus, [sound] { sound->IncreaseSfxHold(); });
  Bind(p.soundSave, [ui, sound] {
    ui->ButtonClicked();
    sound->OnSoundSaveButton();
  });
}

}  // namespace

SceneBuild BuildMainMenu(Scene& s) {
  Parts p;
  BuildAudioManager(s);
  RegisterAdsTemplate();
  menu::BuildWorld(s, p);
  co_yield 0.25f;

  p.canvas = MakeCanvas(s, "Canvas");
  menu::BuildBackgroundAndHeader(s, p);
  menu::BuildMainMenuPanel(s, p);
  menu::BuildModeSelect(s, p);
  menu::BuildLevelLists(s, p);
  co_yield 0.45f;

  menu::BuildTankSelect(s, p);
  menu::BuildGarage(s, p);
  co_yield 0.6f;

  menu::BuildSettings(s, p);
  menu::BuildExitAndPopups(s, p);
  menu::BuildDailyReward(s, p);
  co_yield 0.8f;

  LoadingScreenManager* loader = BuildLoadingScreen(s, "STEEL CONVOY");
  SceneObject* controller = s.CreateObject("UIManager");
  p.ui = controller->AddComponent<UIManager>();
  SetUpController(p, loader);
  // The extra music sources of the sound settings: the garage's engine follows
  // the music volume, the showroom's (the last) keeps its own.
  if (SceneObject* garage = s.Find("BusContainer/GarageEngine", true))
    p.sound->BGM.push_back(garage->GetComponent<AudioSource>());
  if (SceneObject* showroom = s.Find("Canvas/TankSelectPanel/ShowroomEngine", true))
    p.sound->BGM.push_back(showroom->GetComponent<AudioSource>());
  // A quiet loop under the menus. It is music: the music volume and switch apply,
  // and a radio track still playing from a level takes its place until it ends.
  SceneObject* menuMusic = s.CreateObject("MenuMusic", &controller->transform());
  menuMusic->SetActive(false);  // starts (play on awake) once it has its clip
  auto* loop = menuMusic->AddComponent<AudioSource>();
  loop->clip = SoundBank::Get("Menu Theme");
  loop->loop = true;
  loop->volume = 0.8f;
  loop->mixerGroup = "Music";
  loop->ignoreListenerPause = true;
  loop->playOnAwake = true;
  menuMusic->SetActive(true);
  controller->AddComponent<RadioMix>()->modeMusic = {loop};
  WireMainMenu(p);
  WireModeSelect(p);
  WireLevelList(p, p.jeep, "DRIVING", false);
  menu::AddBestTimes(s, p.jeep);
  WireLevelList(p, p.tank, "TANK", false);
  WireLevelList(p, p.aa, "ANTI-AIRCRAFT", true);
  WireLevelPopup(p);
  WireShop(p);
  WireSettings(p);
  menu::BuildControlsPage(s, p);
  menu::BuildTiltPage(s, p);
  menu::BuildAssistsPage(s, p);
  menu::BuildQualityPage(s, p);
  co_yield 1.0f;
}

}  // namespace sc::content
