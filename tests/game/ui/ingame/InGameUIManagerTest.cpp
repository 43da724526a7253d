// Mode start, pause and resume (with and without a player vehicle, online and
// offline), leaving a frozen level, and the in-game analytics names.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/AdsController.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"
#include "tests/game/ui/ingame/InGameRig.h"

namespace sc {
namespace {

// Runs the in-game interface through its own button handlers and checks the panels, time scale,
// sounds, vehicle and analytics that follow. A test sets the mode flags in Prefs, builds the
// interface with BuildUi, steps a frame so it starts, then calls a handler and looks at the
// result. The offline flag decides the path of a pause: offline the panel shows at once, online an
// ad overlay comes first. That flag and the active vehicle are static state shared by the whole
// run, so they are put back after each test.
class InGameUIManagerTest : public test::InGameFixture {
 protected:
  void TearDown() override {
    Application::SetOffline(false);
    // The active vehicle may be a car in this test's scene. It is dropped before the base class
    // takes that scene down, so that no later test can reach a dead object.
    VehicleSceneManager::SetActivePlayerVehicle(nullptr);
    InGameFixture::TearDown();
  }

  // A gameplay controller whose player is a plain object with an audio source.
  // The controller's object stays inactive so only `player` matters here.
  SceneObject* MakePlayer() {
    SceneObject* gmObj = Obj("GameManager");
    auto* gm = gmObj->AddComponent<GameManager>();
    // Set by hand, since an object that stays inactive can't be counted on to register itself.
    GameManager::Instance = gm;
    SceneObject* player = Make("Player");
    player->AddComponent<AudioSource>();
    gm->player = player;
    return player;
  }
};

// The four cases cover each mix of the two flags. With both on, both tracks play: each flag is
// judged by itself and neither shuts the other out.
TEST_F(InGameUIManagerTest, ModeStartShowsTheModeHudAndMusic) {
  struct Case {
    bool aa, jeep;
  };
  for (Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
    // Starts every case from an empty engine and empty Prefs, so nothing the previous case
    // switched on can satisfy this one. The flags are written before the interface is built and
    // takes its first step.
    Engine::Reset();
    Prefs::DeleteAll();
    Prefs::SetInt(keys::IsAALevel, c.aa);
    Prefs::SetInt(keys::IsJeepLevel, c.jeep);
    Prefs::SetFloat(keys::CameraSensitivity, 60);
    {
      BuildScope scope(scene());
      BuildUi(false);
      ui->aaHealthBar = Obj("AAHealthBar");
      ui->aaPanel = Obj("AAPanel");
      ui->aaControlsPanel = Obj("AAControls");
      SceneObject* sliderObj = Obj("Slider");
      ui->SensitivitySlider = sliderObj->AddComponent<Slider>();
      // With a maximum of 100 the stored 60 lies within the slider's range and can be read back
      // unchanged.
      ui->SensitivitySlider->maxValue = 100;
      // The music objects start switched off, so one found active after the step was turned on by
      // the mode start.
      for (auto* m : {&ui->JeepBGM, &ui->AABGM}) (*m)->object().SetActive(false);
    }
    Step();
    EXPECT_EQ(ui->aaPanel->activeSelf(), c.aa);
    EXPECT_EQ(ui->aaHealthBar->activeSelf(), c.aa);
    EXPECT_EQ(ui->aaControlsPanel->activeSelf(), c.aa);
    EXPECT_EQ(ui->SensitivitySlider->object().activeSelf(), c.aa);
    EXPECT_EQ(ui->AABGM->object().activeSelf(), c.aa);
    EXPECT_EQ(ui->JeepBGM->object().activeSelf(), c.jeep);
    if (c.aa) {
      EXPECT_FLOAT_EQ(ui->SensitivitySlider->value(), 60);
    }
  }
}

// The jeep flag and selected level 6 give the event names: mode 1, level 6. Resume has to undo
// each thing the pause did to the car, namely its engine, its kinematic body and its active
// object.
TEST_F(InGameUIManagerTest, PauseHidesAndStopsTheActiveVehicleAndResumeRestartsIt) {
  Application::SetOffline(true);
  Prefs::SetInt(keys::IsJeepLevel, 1);
  Prefs::SetInt(keys::selectedJeepLevel, 6);
  CarController* car = nullptr;
  {
    BuildScope scope(scene());
    BuildUi();
    ui->vehiclePauseSettings = Obj("VehicleSettings");
    SceneObject* jeep = Make("Jeep");
    jeep->AddComponent<Rigidbody>();
    car = jeep->AddComponent<CarController>();
  }
  Step();
  // Nothing in this scene announces the car as the player's, so the test does it. Pause and resume
  // then act on this vehicle and not on a player object.
  VehicleSceneManager::SetActivePlayerVehicle(car);

  ui->OnPauseButton();
  EXPECT_TRUE(ui->pausePanel->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  EXPECT_FALSE(car->engineRunning);
  EXPECT_TRUE(car->rigidbody()->isKinematic());
  EXPECT_FALSE(car->object().activeSelf());
  EXPECT_TRUE(ui->vehiclePauseSettings->activeSelf());
  EXPECT_TRUE(AudioListener::pause()) << "the game's sounds wait while paused";
  EXPECT_TRUE(Sent("Mode1PauseLevel6"));
  // Lets a second pass while the game is frozen, so that resume is tried from a settled pause and
  // not in the frame that began it.
  StepSeconds(1);

  ui->OnResumeButton();
  EXPECT_FALSE(ui->pausePanel->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(car->object().activeSelf());
  EXPECT_TRUE(car->engineRunning);
  EXPECT_FALSE(car->rigidbody()->isKinematic());
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_TRUE(Sent("Mode1ResumeLevel6"));
}

TEST_F(InGameUIManagerTest, PauseWithoutAVehicleSilencesThePlayerAndResumeBringsItBack) {
  Application::SetOffline(true);
  Prefs::SetInt(keys::IsAALevel, 1);
  Prefs::SetInt(keys::selectedAALevel, 2);
  BuildUi();
  SceneObject* player = MakePlayer();
  auto* playerSound = player->GetComponent<AudioSource>();
  Step();

  ui->OnPauseButton();
  EXPECT_TRUE(ui->pausePanel->activeSelf()) << "offline, the pause panel shows at once";
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  // Only the audio source is switched off here; the test above expects a whole vehicle object to
  // be hidden.
  EXPECT_FALSE(playerSound->enabled());
  EXPECT_TRUE(AudioListener::pause()) << "the game's sounds wait while paused";
  EXPECT_TRUE(audio->sfXSource->ignoreListenerPause) << "the pause panel's buttons still click";
  EXPECT_TRUE(Sent("Mode3PauseLevel2"));

  ui->OnResumeButton();
  EXPECT_FALSE(ui->pausePanel->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(playerSound->enabled());
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_FALSE(audio->sfXSource->ignoreListenerPause);
  EXPECT_TRUE(Sent("Mode3ResumeLevel2"));
}

// This test supplies neither a vehicle nor a player object, so the handlers must cope with finding
// none and still freeze and unfreeze the game.
TEST_F(InGameUIManagerTest, PauseAndResumeWithNoPlayerAtAllDoNotFail) {
  Application::SetOffline(true);
  BuildUi(false);
  Step();
  ui->OnPauseButton();
  EXPECT_TRUE(ui->pausePanel->activeSelf());
  ui->OnResumeButton();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(Analytics::RecentEvents().empty()) << "no mode flag, no event";
}

TEST_F(InGameUIManagerTest, PauseOnlineShowsTheAdOverlayThenThePanelInRealTime) {
  SceneObject* overlay = nullptr;
  {
    BuildScope scope(scene());
    BuildUi(false);
    auto* ads = Make("AdsController")->AddComponent<AdsController>();
    overlay = Obj("AdOverlay");
    ads->_LoadingScreen = overlay;
  }
  Step();
  ui->OnPauseButton();
  EXPECT_FALSE(ui->pausePanel->activeSelf());
  EXPECT_TRUE(overlay->activeSelf());
  // The two waits bracket the delay: at 3.9 seconds the panel must still be hidden, and at 3.9 +
  // 0.2 = 4.1 seconds it must have taken the overlay's place.
  StepSeconds(3.9f);
  EXPECT_FALSE(ui->pausePanel->activeSelf()) << "the game is frozen, the wait is real time";
  StepSeconds(0.2f);
  EXPECT_TRUE(ui->pausePanel->activeSelf());
  EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(InGameUIManagerTest, LeavingAFrozenLevelUnfreezesItBeforeTheLoad) {
  // Static, so that the scene builders below can write to it without a capture. It is cleared in
  // each round, so a name found there comes from the load just made.
  static std::string built;
  for (const char* target : {"Gameplay", "MainMenu"}) {
    Engine::Reset();
    // Removes the scenes registered in the previous round before the same names are registered
    // again.
    SceneManager::ClearRegistry();
    built.clear();
    SceneManager::Register("MainMenu", 1, [](Scene&) -> SceneBuild {
      built = "MainMenu";
      co_return;
    });
    SceneManager::Register("Gameplay", 2, [](Scene&) -> SceneBuild {
      built = "Gameplay";
      co_return;
    });
    Application::SetOffline(true);
    BuildUi(false);
    Step();
    ui->OnPauseButton();
    ui->LevelFailed();
    // Proves the level really is frozen at this point; without it the check for a time scale of 1
    // below could pass with nothing to undo.
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.0f);

    // Comparing with a std::string compares the text; two plain char pointers would compare
    // addresses.
    if (target == std::string("Gameplay"))
      ui->OnRestartButton();
    else
      ui->OnMainMenuButton();
    // Checked before any further frame runs, so the button handler itself has to unfreeze the
    // game.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(AudioListener::pause()) << "the next scene must not start silent";
    EXPECT_FALSE(ui->failPanel->activeSelf());
    EXPECT_FALSE(ui->pausePanel->activeSelf());
    Step(5);
    EXPECT_EQ(built, target);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), target);
  }
}

// The event name is built from the mode number, the action and that mode's own selected level.
// Jeep is mode 1, tank mode 2 and anti-aircraft mode 3, and the tank flag wins over either of the
// others.
TEST_F(InGameUIManagerTest, AnalyticsNamesComeFromTheModeBeingPlayed) {
  struct Case {
    int jeep, tank, aa;
    const char* expected;  // "" = nothing sent
  };
  // In the second row the tank flag is -1, which does not count as set, so the jeep level is
  // reported.
  const Case cases[] = {
      {1, 1, 0, "Mode2RestartLevel7"},  // the tank level is the one played
      {1, -1, 0, "Mode1RestartLevel4"}, {0, 1, 1, "Mode2RestartLevel7"}, {0, 0, 1, "Mode3RestartLevel2"}, {0, 0, 0, ""},
  };
  Application::SetOffline(true);
  BuildUi(false);
  Step();
  for (const Case& c : cases) {
    Analytics::Reset();
    Prefs::SetInt(keys::IsJeepLevel, c.jeep);
    Prefs::SetInt(keys::IsTankLevel, c.tank);
    Prefs::SetInt(keys::IsAALevel, c.aa);
    // The three levels differ, so a name that took its level from the wrong mode would show: 4 for
    // jeep, 7 for tank, 2 for anti-aircraft.
    Prefs::SetInt(keys::selectedJeepLevel, 4);
    Prefs::SetInt(keys::selectedTankLevel, 7);
    Prefs::SetInt(keys::selectedAALevel, 2);
    ui->CustomAnalytic("RestartLevel");
    auto sent = Analytics::RecentEvents();
    if (*c.expected) {
      // An assert and not an expect, because the next line reads the first element and needs it to
      // exist.
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0], c.expected);
    } else {
      EXPECT_TRUE(sent.empty());
    }
  }
}

}  // namespace
}  // namespace sc
