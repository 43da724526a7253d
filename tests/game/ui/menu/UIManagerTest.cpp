// The main menu controller: what its first frame does from the saved state (mode
// flags, mode unlocks at 5 and 8, tutorial items, time scale, banner), the panel
// moves, the level-list scroll positions by integer division, the web links, and
// the play sequence with and without a connection.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Screen.h"
#include "game/ads/AdsFixture.h"
#include "game/core/PrefKeys.h"
#include "game/ui/menu/UIManager.h"
#include "kits/uifx/UIShine.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {
namespace {

// Drives a UIManager through its public handlers on a hand-built menu, and reads the outcome from
// panel visibility, Prefs, the time scale, VehicleSceneManager and Application. Build creates the
// scene and fills in the controller's references, and the first Step then runs its opening frame.
// Saved state that this frame should see must therefore be stored before that Step, and handlers
// are called after it. The class's Build hides the one inherited from AdsFixture, so tests that
// need the ads controller call test::AdsFixture::Build by its full name first.
class UIManagerTest : public test::AdsFixture {
 protected:
  UIManager* ui = nullptr;
  SceneObject* loadingPanel = nullptr;

  // Hidden unless asked otherwise, so that a later On() check proves a handler showed the panel
  // rather than finding it already up.
  SceneObject* Panel(const char* name, bool active = false) {
    SceneObject* o = Make(name);
    o->SetActive(active);
    return o;
  }
  // Starts fully locked: not interactable, shine disabled, lock graphic showing. The controller
  // has to change all three before Unlocked() holds. The lock graphic is handed back through the
  // reference parameter, which is one of the controller's own fields.
  Button* LockedModeButton(const char* name, Ref<SceneObject>& lock) {
    SceneObject* o = Make(name);
    auto* b = o->AddComponent<Button>();
    b->interactable = false;
    o->AddComponent<UIShine>()->SetEnabled(false);
    lock = Make("Lock", o);
    return b;
  }
  void Build() {
    BuildScope scope(scene());
    SceneObject* menu = Make("UIManager");
    ui = menu->AddComponent<UIManager>();
    auto* loaderObj = Make("LoadingCanvas");
    auto* loader = loaderObj->AddComponent<LoadingScreenManager>();
    loadingPanel = Panel("LoadingScreen");
    loader->loadingScreen = loadingPanel;
    // The play tests take this object becoming active as the sign that loading has begun, so it
    // must start hidden.
    loaderObj->SetActive(false);
    ui->LoadingScreen = loader;
    ui->HeaderCoinValueDisplay = Make("Coins1")->AddComponent<Text>();
    ui->HeaderCoinValueDisplay2 = Make("Coins2")->AddComponent<Text>();
    ui->exitPanel = Panel("ExitPanel");
    ui->levelSelectPanel = Panel("LevelSelectPanel");
    ui->modeSelectPanel = Panel("ModeSelectPanel");
    ui->jeepModePanel = Panel("JeepModePanel");
    ui->tankModePanel = Panel("TankModePanel");
    ui->aaModePanel = Panel("AAModePanel");
    ui->mainMenuPanel = Panel("MainMenuPanel", true);
    ui->busSelectPanel = Panel("BusSelectPanel");
    ui->busContainer = Panel("BusContainer");
    ui->settingsPanel = Panel("SettingsPanel");
    ui->tankSelectPanel = Panel("TankSelectPanel");
    // Only the main menu, the mode selection and the three mode lists are in this group. The
    // select, settings and exit panels are reachable through their own fields alone.
    ui->allPanels = {ui->mainMenuPanel, ui->modeSelectPanel, ui->jeepModePanel, ui->tankModePanel, ui->aaModePanel};
    ui->BGImage = Panel("Background", true);
    ui->buyPopup = Panel("BuyPopup", true);
    // The reward panel and the header start visible, so the fresh-install test can only pass if
    // the first frame hides them.
    ui->dailyRewardPanel = Panel("Daily Rewards Landscape", true);
    ui->topHeader = Panel("TopHeader", true);
    ui->topHeaderExitButton = Panel("TopHeaderExit");
    ui->tankLevelButton = LockedModeButton("TankModeButton", ui->tankLockedGraphic);
    ui->aaModeButton = LockedModeButton("AAModeButton", ui->aaLockedGraphic);
    ui->tutorialStuff = {Panel("TutorialHand")};
    ui->jeepLevelBar = Make("JeepBar")->AddComponent<Scrollbar>();
    ui->tankLevelBar = Make("TankBar")->AddComponent<Scrollbar>();
    ui->aaLevelBar = Make("AABar")->AddComponent<Scrollbar>();
    ui->arrowsButton = Make("Arrows")->AddComponent<Image>();
    ui->steeringButton = Make("Wheel")->AddComponent<Image>();
    ui->analogButton = Make("Tilt")->AddComponent<Image>();
    // Two arbitrary but different names, enough to tell from a button's sprite whether it is
    // marked as the chosen one.
    ui->controlsSelected = "check";
    ui->controlsDefault = "ring";
    ui->privacyPolicy = "https://example.org/privacy";
    ui->rateUs = "https://example.org/rate";
    ui->moreGames = "https://example.org/more";
  }
  // A null reference counts as not shown, so an unassigned panel fails an EXPECT_TRUE instead of
  // crashing the test.
  bool On(const Ref<SceneObject>& o) const { return o && o->activeSelf(); }
  // Demands all three signs together. A false result therefore only says that at least one is
  // missing, not that the button is properly locked.
  bool Unlocked(const Ref<Button>& b, const Ref<SceneObject>& lock) const {
    return b->interactable && !lock->activeSelf() && b->object().GetComponent<UIShine>()->enabled();
  }
};

// The cases stand on both sides of each limit: 4 and 5 for the tank button, 7 and 8 for the
// anti-aircraft one. With 7 stored only the tank opens, with 8 both do, and 11 shows that later
// progress keeps them open.
TEST_F(UIManagerTest, ModeButtonsUnlockFromDrivingProgress) {
  struct Case {
    int highest;  // -1: never stored
    bool tank, aa;
  } cases[] = {{-1, false, false}, {4, false, false}, {5, true, false},
               {7, true, false},   {8, true, true},   {11, true, true}};
  for (const auto& c : cases) {
    // Each case needs a new engine and empty preferences. Otherwise the previous case's menu and
    // stored progress would carry over, and the -1 case could not see a missing key.
    Engine::Reset();
    Prefs::OpenInMemory();
    if (c.highest >= 0) Prefs::SetInt(keys::HighestJeepLevelCleared, c.highest);
    Build();
    Step();
    EXPECT_EQ(Unlocked(ui->tankLevelButton, ui->tankLockedGraphic), c.tank) << "highest " << c.highest;
    EXPECT_EQ(Unlocked(ui->aaModeButton, ui->aaLockedGraphic), c.aa) << "highest " << c.highest;
    // Unlocked() being false would also fit a half-unlocked button, so the locked tank case checks
    // the button and its lock graphic separately.
    if (!c.tank) {
      EXPECT_FALSE(ui->tankLevelButton->interactable);
      EXPECT_TRUE(ui->tankLockedGraphic->activeSelf());
    }
  }
}

// All three mode flags are set beforehand, as if left over from earlier levels, and each must be
// written back to 0. They are read with -1 as the default, so a deleted key would fail here
// instead of passing as 0.
TEST_F(UIManagerTest, FirstFrameClearsTheModeFlagsAndShowsTheCoins) {
  Prefs::SetInt(keys::IsJeepLevel, 1);
  Prefs::SetInt(keys::IsTankLevel, 1);
  Prefs::SetInt(keys::IsAALevel, 1);
  Prefs::SetInt(keys::Coins, 2750);
  // Marks the first start as done, which hides the tutorial and keeps the daily reward and header
  // on screen. Without the key the opposite happens, as the next test shows.
  Prefs::SetInt(keys::FirstStart, 1);
  Time::SetTimeScale(0);  // back from a paused game
  Build();
  Step();
  EXPECT_EQ(Prefs::GetInt(keys::IsJeepLevel, -1), 0);
  EXPECT_EQ(Prefs::GetInt(keys::IsTankLevel, -1), 0);
  EXPECT_EQ(Prefs::GetInt(keys::IsAALevel, -1), 0);
  EXPECT_EQ(ui->HeaderCoinValueDisplay->text, "2750");
  EXPECT_EQ(ui->HeaderCoinValueDisplay2->text, "2750");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(Screen::keepAwake());
  EXPECT_EQ(UIManager::instance.get(), ui);
  EXPECT_FALSE(On(ui->tutorialStuff[0])) << "tutorial done";
  EXPECT_TRUE(On(ui->dailyRewardPanel));
  EXPECT_TRUE(On(ui->topHeader));
}

// Nothing is stored, so the missing first-start and coin keys decide the result. Build leaves the
// hand hidden and the reward and header visible, so all three have to be switched by the first
// frame.
TEST_F(UIManagerTest, FreshInstallShowsTheTutorialAndHidesRewardAndHeader) {
  Build();
  Step();
  EXPECT_TRUE(On(ui->tutorialStuff[0]));
  EXPECT_FALSE(On(ui->dailyRewardPanel));
  EXPECT_FALSE(On(ui->topHeader));
  EXPECT_EQ(ui->HeaderCoinValueDisplay->text, "0");
}

TEST_F(UIManagerTest, MissingDailyRewardPanelIsFoundByName) {
  Build();
  SceneObject* reward = ui->dailyRewardPanel.get();
  // Cleared after Build but before the first Step, so the controller has to look the panel up
  // during its opening frame.
  ui->dailyRewardPanel = nullptr;
  // Being inactive, the panel can only be found by a search that includes hidden objects.
  reward->SetActive(false);  // kept from an earlier visit, hidden
  Step();
  EXPECT_EQ(ui->dailyRewardPanel.get(), reward);
  // Goes through the handler to show that the reference found by name is the one used afterwards.
  ui->OnDailyRewardButton();
  EXPECT_TRUE(reward->activeSelf());
}

TEST_F(UIManagerTest, BannerAtTopLeftWhenThereIsAController) {
  // The ads objects must exist before the menu's first frame, because the banner is requested only
  // when a controller is there. The three frames that follow give it time to load and appear.
  test::AdsFixture::Build();
  Build();
  Step(3);
  EXPECT_TRUE(AdMediation::bannerVisible());
  EXPECT_TRUE(Active("BannerLeftSpace"));
}

// One continuous walk through the menu: each call starts from the panels the previous one left
// behind, so reordering the steps changes what the later checks mean.
TEST_F(UIManagerTest, PanelMoves) {
  Prefs::SetInt(keys::FirstStart, 1);
  Build();
  Step();
  ui->OnMainMenuPlay();
  EXPECT_FALSE(On(ui->mainMenuPanel));
  EXPECT_TRUE(On(ui->modeSelectPanel));
  ui->OnAAMode();
  EXPECT_TRUE(On(ui->aaModePanel));
  EXPECT_FALSE(On(ui->modeSelectPanel));
  ui->OnModeExit();
  EXPECT_TRUE(On(ui->aaModePanel)) << "the anti-aircraft list is not touched by OnModeExit";
  EXPECT_TRUE(On(ui->modeSelectPanel));
  ui->aaModePanel->SetActive(false);  // what its own back control does

  // Tank mode has an extra stop. The tank selection comes first, and the level list opens only
  // from OnTankSelectDone.
  ui->OnTankMode();
  EXPECT_TRUE(On(ui->tankSelectPanel));
  ui->OnTankSelectDone();
  EXPECT_FALSE(On(ui->tankSelectPanel));
  EXPECT_TRUE(On(ui->tankModePanel));
  ui->OnModeExit();
  EXPECT_FALSE(On(ui->tankModePanel));
  EXPECT_TRUE(On(ui->modeSelectPanel));

  // Leaving the mode selection leads to the vehicle selection, not to the main menu. The
  // background goes off while the vehicle container is on, and comes back when the selection is
  // done.
  ui->OnModeSelectExitButton();
  EXPECT_TRUE(On(ui->busSelectPanel));
  EXPECT_TRUE(On(ui->busContainer));
  EXPECT_FALSE(On(ui->BGImage));
  EXPECT_FALSE(On(ui->modeSelectPanel));
  ui->OnCarSelectDone();
  EXPECT_TRUE(On(ui->modeSelectPanel));
  EXPECT_TRUE(On(ui->BGImage));
  EXPECT_FALSE(On(ui->busContainer));
  // Opens the vehicle selection a second time to try its other way out: OnCarSelectDone went to
  // the mode selection, while OnBusSelectExit goes back to the main menu.
  ui->OnModeSelectExitButton();
  ui->OnBusSelectExit();
  EXPECT_TRUE(On(ui->mainMenuPanel));
  EXPECT_FALSE(On(ui->busSelectPanel));

  ui->OnExitButton();
  EXPECT_TRUE(On(ui->exitPanel));
  EXPECT_FALSE(On(ui->mainMenuPanel));
  ui->OnCancelExitButton();
  EXPECT_FALSE(On(ui->exitPanel));
  EXPECT_TRUE(On(ui->mainMenuPanel));
  ui->OnSettings();
  EXPECT_TRUE(On(ui->settingsPanel));
  ui->OnSettingsBack();
  EXPECT_FALSE(On(ui->settingsPanel));
  ui->OnBuyPopupExit();
  EXPECT_FALSE(On(ui->buyPopup));
  // Shown by hand, since none of the handlers called here opens this panel.
  ui->levelSelectPanel->SetActive(true);
  ui->OnLevelSelectExitButton();
  EXPECT_FALSE(On(ui->levelSelectPanel));
  EXPECT_TRUE(On(ui->topHeaderExitButton));

  ui->OnDailyRewardButton();
  EXPECT_TRUE(On(ui->dailyRewardPanel));
  // Both are switched off first, so closing the reward panel has to bring them back itself.
  ui->mainMenuPanel->SetActive(false);
  ui->topHeader->SetActive(false);
  ui->OnDailyRewardPanelExit();
  EXPECT_FALSE(On(ui->dailyRewardPanel));
  EXPECT_TRUE(On(ui->mainMenuPanel));
  EXPECT_TRUE(On(ui->topHeader));

  EXPECT_FALSE(Application::quitRequested());
  ui->OnDoExitButton();
  EXPECT_TRUE(Application::quitRequested());
  // The quit request is static state of Application and would otherwise still be set for later
  // tests.
  Application::ClearQuit();
}

// The quotient is whole and limited to the range 0 to 1. So 9 / 10 gives 0, 10 / 10 gives 1, 25 /
// 10 gives 2 and is cut to 1, and -3 / 10 gives 0. The bar thus stands at one end or the other,
// never part of the way.
TEST_F(UIManagerTest, LevelListPositionsByIntegerDivision) {
  struct Case {
    int highest;
    int divisor;
    float value;
  } cases[] = {{0, 10, 0}, {9, 10, 0}, {10, 10, 1}, {11, 10, 1}, {25, 10, 1}, {4, 5, 0}, {5, 5, 1}, {-3, 10, 0}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(UIManager::LevelBarValue(c.highest, c.divisor), c.value) << c.highest << " / " << c.divisor;

  Build();
  Step();
  // Stored after the first frame, so the handlers must read the progress when a list is opened and
  // not rely on values from startup.
  Prefs::SetInt(keys::HighestJeepLevelCleared, 9);
  Prefs::SetInt(keys::HighestTankLevelCleared, 10);
  Prefs::SetInt(keys::HighestAALevelCleared, 5);
  // Neither end of the bar, so the 0 expected below must have been written by OnJeepMode.
  ui->jeepLevelBar->SetValue(0.5f);
  ui->OnJeepMode();
  EXPECT_FLOAT_EQ(ui->jeepLevelBar->value(), 0);
  // The tank bar is placed when its list opens, which is here and not in OnTankMode.
  ui->OnTankSelectDone();
  EXPECT_FLOAT_EQ(ui->tankLevelBar->value(), 1);
  ui->OnAAMode();
  EXPECT_FLOAT_EQ(ui->aaLevelBar->value(), 1);
}

TEST_F(UIManagerTest, ControlSchemes) {
  // Joins the three sprites in the order arrows, wheel, tilt, so one comparison checks that
  // exactly one button is marked.
  auto badges = [this] {
    return ui->arrowsButton->sprite + "," + ui->steeringButton->sprite + "," + ui->analogButton->sprite;
  };
  struct Case {
    int stored;  // -1: never stored
    int mode;
    const char* badges;
  } cases[] = {
      {-1, VehicleSceneManager::TouchButtons, "check,ring,ring"},
      {0, VehicleSceneManager::TouchButtons, "check,ring,ring"},
      {1, VehicleSceneManager::SteeringWheel, "ring,check,ring"},
      {2, VehicleSceneManager::Tilt, "ring,ring,check"},
      {7, VehicleSceneManager::Joystick, ",,"},  // unknown: left as authored
  };
  for (const auto& c : cases) {
    Engine::Reset();
    Prefs::OpenInMemory();
    // None of the stored values 0 to 2 selects Joystick, so starting from it shows whether the
    // first frame set a mode. The unknown value 7 must leave it standing, while a missing key
    // falls back to the touch buttons.
    VehicleSceneManager::SetMobileControlMode(VehicleSceneManager::Joystick);
    if (c.stored >= 0) Prefs::SetInt(keys::Controls, c.stored);
    Build();
    Step();
    EXPECT_EQ(VehicleSceneManager::mobileControlMode(), c.mode) << "stored " << c.stored;
    EXPECT_EQ(badges(), c.badges) << "stored " << c.stored;
  }
  // Carries on with the menu of the last case, where 7 was stored and no button was marked. Each
  // handler must store the choice, switch the control mode and move the mark, without waiting for
  // a frame.
  ui->OnWheelControllerButton();
  EXPECT_EQ(Prefs::GetInt(keys::Controls, -1), 1);
  EXPECT_EQ(VehicleSceneManager::mobileControlMode(), VehicleSceneManager::SteeringWheel);
  // Despite its name this handler selects Tilt and stores 2. The Joystick mode is not involved.
  ui->OnJoyStickControllerButton();
  EXPECT_EQ(Prefs::GetInt(keys::Controls, -1), 2);
  EXPECT_EQ(VehicleSceneManager::mobileControlMode(), VehicleSceneManager::Tilt);
  EXPECT_EQ(badges(), "ring,ring,check");
  ui->OnArrowControllerButton();
  EXPECT_EQ(Prefs::GetInt(keys::Controls, -1), 0);
  EXPECT_EQ(VehicleSceneManager::mobileControlMode(), VehicleSceneManager::TouchButtons);
  EXPECT_EQ(badges(), "check,ring,ring");
}

// The three addresses differ, so each check shows that its own handler opened the link and not the
// one before it.
TEST_F(UIManagerTest, LinksOpenTheirAddresses) {
  Build();
  Step();
  ui->PrivacyPolicyLink();
  EXPECT_EQ(Application::lastOpenedURL(), "https://example.org/privacy");
  ui->RateUsLink();
  EXPECT_EQ(Application::lastOpenedURL(), "https://example.org/rate");
  ui->MoreGameLink();
  EXPECT_EQ(Application::lastOpenedURL(), "https://example.org/more");
}

TEST_F(UIManagerTest, PlayOfflineGoesStraightToTheLoadingScreen) {
  Application::SetOffline(true);
  test::AdsFixture::Build();
  Build();
  Step();
  // No Step follows: with no connection the loading canvas is up by the time the call returns, and
  // the ad overlay is never raised.
  ui->PlayGame();
  EXPECT_FALSE(ads->_LoadingScreen->activeSelf());
  EXPECT_TRUE(ui->LoadingScreen->object().activeSelf());
}

// The sequence is overlay at 0 s, interstitial at 2 s, loading screen at 4 s. The checks fall just
// before and just after each change, at 1.9, 2.1, 3.9 and 4.1 s.
TEST_F(UIManagerTest, PlayOnlineShowsTheOverlayForFourSecondsFirst) {
  test::AdsFixture::Build();
  Build();
  Step(3);  // the ads load
  int shows = 0;
  // Counts a failed display as well as a successful one, because the test is about when the ad is
  // asked for and not about whether anything can draw it.
  AdMediation::InterstitialEvents().onAdDisplayed.Add([&](std::string, AdInfo) { ++shows; });
  AdMediation::InterstitialEvents().onAdDisplayFailed.Add([&](std::string, AdError, AdInfo) { ++shows; });
  Time::SetTimeScale(0);  // real-time waits: a frozen game still goes on
  ui->PlayGame();
  EXPECT_TRUE(ads->_LoadingScreen->activeSelf());
  EXPECT_EQ(overlayText->text, AdsController::kAdLoadingText) << "the ad overlay, not the rewarded-video one";
  StepSeconds(1.9f);
  EXPECT_EQ(shows, 0);
  EXPECT_FALSE(ui->LoadingScreen->object().activeSelf());
  StepSeconds(0.2f);
  EXPECT_EQ(shows, 1) << "the interstitial is asked for after 2 s";
  StepSeconds(1.8f);
  EXPECT_TRUE(ads->_LoadingScreen->activeSelf());
  EXPECT_FALSE(ui->LoadingScreen->object().activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(ads->_LoadingScreen->activeSelf());
  EXPECT_TRUE(ui->LoadingScreen->object().activeSelf());
}

}  // namespace
}  // namespace sc
