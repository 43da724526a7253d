// The gameplay controller: which level a scene opens with, the level timer, the
// first-run tutorial, the finish camera, the race opponents and the special
// vehicle unlock. Each case builds the few objects it needs in a scene fixture.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Screen.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/missions/combat/TankLevelManager.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/analytics/Analytics.h"
#include "kits/uifx/UITransitionEffect.h"
#include "kits/vehicle/AICarController.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleRig.h"
#include "kits/vehicle/VehicleSceneManager.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// A tank that notes whether the controller was reachable in its creation step.
struct TankProbe : Behaviour {
  // Stays false if the tank is created before the controller has published its instance.
  bool sawInstance = false;
  void Awake() override { sawInstance = static_cast<bool>(GameManager::Instance); }
};

// Base of the controller tests. A test writes its choice of mode, level and vehicle to the
// preferences first and then calls Build, because the controller reads them in its creation step.
// Loops that build several scenes call Engine::Reset between cases and set the preferences again
// where they matter.
class GameManagerTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Analytics::Reset();
    // Three templates stand for the starting tank, number 0, and the two special vehicles, numbers
    // 1 and 2.
    for (int i = 0; i < 3; ++i) {
      std::string name = "TestTank" + std::to_string(i);
      // The name is captured by value because the template runs at spawn time, long after this
      // loop variable is gone.
      tanks.push_back(Templates::Register(name, [name](Scene& s) {
        SceneObject* o = s.CreateObject(name);
        o->AddComponent<TankProbe>();
        return o;
      }));
    }
  }
  void TearDown() override {
    // The scene goes before the templates, since the controller in it was given pointers to them.
    SceneFixture::TearDown();
    Templates::Clear();
    Analytics::Reset();
  }

  // The scene of the gameplay controller, as the gameplay scene lays it out: the
  // controller first, then inactive levels of every mode. Callbacks run when the
  // build ends, so the controller's creation step sees every field set.
  GameManager* Build(int jeep = 10, int tank = 10, int aa = 5) {
    BuildScope scope(scene());
    gm = Make("GameManager")->AddComponent<GameManager>();
    // Names count from 1 like the stored level numbers, while the list counts from 0: level 3 is
    // jeepLevels[2].
    for (int i = 0; i < jeep; ++i) gm->jeepLevels.push_back(Level("JeepLevel" + std::to_string(i + 1)));
    for (int i = 0; i < tank; ++i) {
      SceneObject* l = Level("TankLevel" + std::to_string(i + 1));
      SceneObject* spawn = Make("Spawn", l);
      // Every level gets its own start point, so the position of a spawned tank tells which level
      // was used: level 2 has index 1 and x = 10.
      spawn->transform().SetPosition({10.0f * float(i), 0, 5});
      spawn->transform().SetRotation(math::Euler(0, 90, 0));
      l->AddComponent<TankLevelManager>();
      gm->TankLevels.push_back(l);
    }
    for (int i = 0; i < aa; ++i) gm->aaLevels.push_back(Level("AALevel" + std::to_string(i + 1)));
    gm->cars = tanks;
    gm->fenceObj = Make("Fence");
    gm->timeLineDirector = Inactive("Intro");
    gm->flybyContainer = Inactive("FlyBys");
    gm->skyCam = Make("SkyCam");
    // The sky camera starts at 30 and the main camera at 55, so a copied lens can be told from an
    // untouched one.
    gm->skyCam->AddComponent<Camera>()->fieldOfView = 30;
    SceneObject* main = Make("Main Camera");
    main->SetTag("MainCamera");
    main->AddComponent<Camera>()->fieldOfView = 55;
    canvas = Make("Canvas");
    gm->timeRemainingText = Make("Timer", canvas)->AddComponent<Text>();
    return gm;
  }
  SceneObject* Level(const std::string& name) { return Inactive(name); }
  SceneObject* Inactive(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject* o = Make(name, parent);
    o->SetActive(false);
    return o;
  }
  // Returns the names of the levels switched on, in list order. Comparing the whole list catches
  // an extra open level as well as a missing one. Null entries are skipped.
  static std::vector<std::string> ActiveOf(const std::vector<Ref<SceneObject>>& levels) {
    std::vector<std::string> out;
    for (auto& l : levels)
      if (l && l->activeSelf()) out.push_back(l->name());
    return out;
  }

  // The special vehicles behind the starting tank: A costs coins, B is free.
  static std::vector<TankMetaDataRef> Specials() {
    auto a = std::make_shared<TankMetaData>();
    a->name = "SpecialA";
    a->price = 5000;
    auto b = std::make_shared<TankMetaData>();
    b->name = "SpecialB";
    // The starting tank has no entry here, so entry i describes vehicle i + 1.
    return {a, b};
  }

  std::vector<const Template*> tanks;
  // Null until Build runs, and replaced by each further Build.
  GameManager* gm = nullptr;
  SceneObject* canvas = nullptr;
};

struct DispatchCase {
  const char* what;
  int jeepFlag, tankFlag, aaFlag;
  int jeepLevel, tankLevel, aaLevel;
  std::vector<std::string> activeJeep, activeTank, activeAA;
  // Zero means an untimed mode. Driving levels get 200 s plus 10 s per level number in these
  // cases: level 1 has 210, level 5 has 250 and level 10 has 300.
  float timer;
  std::vector<std::string> events;
};

// A positive tank flag wins, then a driving flag other than zero, then the anti-aircraft flag.
// Level numbers of the modes not chosen are stored as well in some cases and must have no effect.
TEST_F(GameManagerTest, OpensTheLevelOfTheFirstModeByPriority) {
  const DispatchCase cases[] = {
      {"driving level 1", 1, 0, 0, 1, 0, 0, {"JeepLevel1"}, {}, {}, 210, {"Mode1StartedLevel1"}},
      {"driving level 10", 1, 0, 0, 10, 0, 0, {"JeepLevel10"}, {}, {}, 300, {"Mode1StartedLevel10"}},
      {"tank before driving", 1, 1, 0, 4, 3, 0, {}, {"TankLevel3"}, {}, 0, {"Mode2StartedLevel3"}},
      {"driving before anti-aircraft", 1, 0, 1, 2, 0, 5, {"JeepLevel2"}, {}, {}, 220, {"Mode1StartedLevel2"}},
      {"anti-aircraft level 2", 0, 0, 1, 0, 0, 2, {}, {}, {"AALevel2"}, 0, {"Mode3StartedLevel2"}},
      {"no mode", 0, 0, 0, 3, 3, 3, {}, {}, {}, 0, {}},
      // A flag of 2 or -1 still selects driving and anti-aircraft (not zero), while
      // the tank mode needs a positive flag.
      {"negative tank flag", 1, -1, 0, 5, 2, 0, {"JeepLevel5"}, {}, {}, 250, {"Mode1StartedLevel5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case is a fresh start: an old scene, stored flag or recorded event would otherwise leak
    // into the next expectations.
    Engine::Reset();
    Prefs::DeleteAll();
    Analytics::Reset();
    Prefs::SetInt(keys::IsJeepLevel, c.jeepFlag);
    Prefs::SetInt(keys::IsTankLevel, c.tankFlag);
    Prefs::SetInt(keys::IsAALevel, c.aaFlag);
    Prefs::SetInt(keys::selectedJeepLevel, c.jeepLevel);
    Prefs::SetInt(keys::selectedTankLevel, c.tankLevel);
    Prefs::SetInt(keys::selectedAALevel, c.aaLevel);
    Build();
    EXPECT_EQ(ActiveOf(gm->jeepLevels), c.activeJeep);
    EXPECT_EQ(ActiveOf(gm->TankLevels), c.activeTank);
    EXPECT_EQ(ActiveOf(gm->aaLevels), c.activeAA);
    EXPECT_FLOAT_EQ(gm->timeRemaining, c.timer);
    // The timer doubles as the sign of a driving level, the only kind here that also gets the
    // intro and the fly-bys.
    EXPECT_EQ(gm->isTimedLevel, c.timer > 0);
    EXPECT_EQ(gm->timeLineDirector->activeSelf(), c.timer > 0);
    EXPECT_EQ(gm->flybyContainer->activeSelf(), c.timer > 0);
    EXPECT_EQ(Analytics::RecentEvents(), c.events);
    bool anyLevel = !c.activeJeep.empty() || !c.activeTank.empty() || !c.activeAA.empty();
    EXPECT_EQ(static_cast<bool>(gm->currentLevel), anyLevel);
  }
}

TEST_F(GameManagerTest, TheTimerShowsTheLevelTimeFromTheStartAndCountsDown) {
  Prefs::SetInt(keys::IsJeepLevel, 1);
  Prefs::SetInt(keys::selectedJeepLevel, 3);
  Build();
  // The display is set on creation, before the first frame takes time off it.
  EXPECT_EQ(gm->timeRemainingText->text, "03:50");
  // One second off 230 leaves about 229, which reads 03:49.
  Step(60, 1.0f / 60.0f);
  EXPECT_EQ(gm->timeRemainingText->text, "03:49");
  Time::SetTimeScale(0);  // a pause holds the timer
  Step(120);
  EXPECT_EQ(gm->timeRemainingText->text, "03:49");
  Time::SetTimeScale(1);
  // The bonus brings the time to about 244; the frame that follows takes a little off, so the
  // display drops to 04:03.
  gm->OnCheckPointHit(15);
  Step();
  EXPECT_EQ(gm->timeRemainingText->text, "04:03");
  gm->levelFailed = true;  // the delivery finish freezes the display
  float left = gm->timeRemaining;
  Step(30);
  EXPECT_FLOAT_EQ(gm->timeRemaining, left);
}

// Fractions are cut off, not rounded: 59.99 stays at 00:59, whereas BestTimes::Format rounds.
// Negative time is shown as zero.
TEST_F(GameManagerTest, TimeFormatHasTwoDigitsAndStopsAtZero) {
  const std::pair<float, const char*> cases[] = {
      {210, "03:30"}, {300, "05:00"}, {5.7f, "00:05"}, {59.99f, "00:59"}, {600, "10:00"}, {0, "00:00"}, {-3, "00:00"},
  };
  for (auto [seconds, shown] : cases) EXPECT_EQ(GameManager::FormatTime(seconds), shown) << seconds;
}

TEST_F(GameManagerTest, RunningOutOfTimeEndsTheLevelOnce) {
  Prefs::SetInt(keys::IsJeepLevel, 1);
  Prefs::SetInt(keys::selectedJeepLevel, 1);
  Build();
  // The time runs out within these ten frames, and the remaining ones would take it below zero if
  // the timer did not stop. No interface exists here, so the timeout must also work without one.
  gm->timeRemaining = 0.05f;
  Step(10);
  EXPECT_TRUE(gm->levelFailed);
  EXPECT_EQ(gm->timeRemainingText->text, "00:00");
  EXPECT_FLOAT_EQ(gm->timeRemaining, 0);
}

TEST_F(GameManagerTest, LevelNumbersOutsideTheListFallBackToLevelOne) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"missing (0)", 0, "JeepLevel1"}, {"past the end", 11, "JeepLevel1"}, {"negative", -4, "JeepLevel1"}};
  for (auto [what, level, expected] : cases) {
    SCOPED_TRACE(what);
    Engine::Reset();
    Prefs::DeleteAll();
    // The log check below must be met by this case, not by the message of an earlier one.
    Log::ClearCaptured();
    Prefs::SetInt(keys::IsJeepLevel, 1);
    // The list has ten levels, so 11 is the first number past its end.
    Prefs::SetInt(keys::selectedJeepLevel, level);
    Build();
    EXPECT_EQ(ActiveOf(gm->jeepLevels), std::vector<std::string>{expected});
    EXPECT_FLOAT_EQ(gm->timeRemaining, 210);
    // The level on screen is the one the results will speak of.
    EXPECT_EQ(Prefs::GetInt(keys::selectedJeepLevel, 0), 1);
    EXPECT_TRUE(Log::Contains("starting level 1"));
  }
}

// One rule names the mode being played; the dispatch, NEXT, restart and the level
// analytics all ask it, so a damaged store cannot play one mode and advance another.
TEST_F(GameManagerTest, OneRuleNamesTheModeBeingPlayed) {
  struct Case {
    int jeep, tank, aa;
    PlayMode mode;
    const char* activeLevel;  // what the dispatch opens
  };
  const Case cases[] = {
      {1, 0, 0, PlayMode::Driving, "JeepLevel2"},     {0, 1, 0, PlayMode::Tank, "TankLevel2"},
      {0, 0, 1, PlayMode::AntiAircraft, "AALevel2"},  {1, 1, 1, PlayMode::Tank, "TankLevel2"},
      {1, -1, 0, PlayMode::Driving, "JeepLevel2"},  // a damaged tank flag is not set
      {0, -1, 1, PlayMode::AntiAircraft, "AALevel2"}, {0, 0, 0, PlayMode::None, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.jeep << "/" << c.tank << "/" << c.aa);
    Engine::Reset();
    Prefs::OpenInMemory();
    Prefs::SetInt(keys::IsJeepLevel, c.jeep);
    Prefs::SetInt(keys::IsTankLevel, c.tank);
    Prefs::SetInt(keys::IsAALevel, c.aa);
    // All modes ask for level 2, so the name of the opened level differs only by the mode.
    for (const char* key : {keys::selectedJeepLevel.name, keys::selectedTankLevel.name, keys::selectedAALevel.name})
      Prefs::SetInt(key, 2);
    // Asked before Build on purpose: the rule reads the store alone and needs no controller in the
    // scene.
    EXPECT_EQ(GameManager::PlayedMode(), c.mode);
    Build();
    EXPECT_EQ(gm->currentLevel ? gm->currentLevel->name() : std::string(), c.activeLevel ? c.activeLevel : "");
  }
}

TEST_F(GameManagerTest, AModeWithoutLevelsOpensNothing) {
  Prefs::SetInt(keys::IsAALevel, 1);
  Prefs::SetInt(keys::selectedAALevel, 1);
  // With an empty list there is no level 1 to fall back to, so neither a level nor a start event
  // may appear.
  Build(10, 10, 0);
  EXPECT_FALSE(gm->currentLevel);
  EXPECT_TRUE(Analytics::RecentEvents().empty());
}

TEST_F(GameManagerTest, TankModeSpawnsTheSelectedTankAtTheLevelStart) {
  Prefs::SetInt(keys::IsTankLevel, 1);
  Prefs::SetInt(keys::selectedTankLevel, 2);
  Prefs::SetInt(keys::SelectedVehicle, 1);
  // Vehicle 1 is sold, so it needs this ownership mark under its own name to be spawned.
  Prefs::SetInt("SpecialA", 1);
  {
    // This outer scope holds back the creation step until VehicleData is filled. Build's own scope
    // would end before that, and the ownership check would run without the data.
    BuildScope scope(scene());
    Build();
    gm->VehicleData = Specials();
  }
  ASSERT_TRUE(gm->player);
  EXPECT_EQ(gm->player->name(), "TestTank1");
  // The controller has to publish its instance before it spawns the tank, because the tank's Awake
  // may ask for it.
  EXPECT_TRUE(gm->player->GetComponent<TankProbe>()->sawInstance);
  EXPECT_EQ(gm->player->transform().position(), Vec3(10, 0, 5));
  SceneObject* level = gm->TankLevels[1];
  EXPECT_EQ(gm->currentLevel.get(), level);
  // The start point is taken from the first child of the level, so the order of a level's children
  // matters.
  EXPECT_EQ(gm->startingPosition.get(), &level->transform().GetChild(0)->object());
  EXPECT_EQ(gm->activeTankLevel.get(), level->GetComponent<TankLevelManager>());
  // The sky camera rides with the tank and takes the main camera's lens.
  EXPECT_EQ(gm->skyCam->transform().parent(), &gm->player->transform());
  EXPECT_EQ(gm->skyCam->transform().position(), Vec3(10, 0, 5));
  EXPECT_FLOAT_EQ(gm->skyCam->GetComponent<Camera>()->fieldOfView, 55);
}

TEST_F(GameManagerTest, TheFenceStandsOnlyInTankLevelOne) {
  // Level 2 is the nearest level without the fence and 10 is the last one.
  for (int level : {1, 2, 10}) {
    Engine::Reset();
    Prefs::SetInt(keys::IsTankLevel, 1);
    Prefs::SetInt(keys::selectedTankLevel, level);
    Build();
    EXPECT_EQ(gm->fenceObj->activeSelf(), level == 1) << level;
  }
}

TEST_F(GameManagerTest, AVehicleOutsideTheListSpawnsTheFirstTank) {
  // Three tanks are listed, so 3 is the first invalid number; it is replaced by 0 and not by the
  // nearest valid one.
  for (int v : {3, 7, -1}) {
    Engine::Reset();
    Log::ClearCaptured();
    Prefs::SetInt(keys::IsTankLevel, 1);
    Prefs::SetInt(keys::selectedTankLevel, 1);
    Prefs::SetInt(keys::SelectedVehicle, v);
    Build();
    ASSERT_TRUE(gm->player) << v;
    EXPECT_EQ(gm->player->name(), "TestTank0") << v;
    EXPECT_TRUE(Log::Contains("spawning vehicle 0")) << v;
  }
}

// A level hands out only a tank the player owns: the starting tank, a free one or
// a bought one; anything else (a damaged or older store) spawns the starting tank.
TEST_F(GameManagerTest, AnUnownedSelectionSpawnsTheStartingTank) {
  // Vehicle 0 needs no purchase. Vehicle 1 costs coins and needs its stored mark, while vehicle 2
  // is free and passes without one.
  struct Case {
    const char* what;
    int selected;
    bool boughtA;
    const char* spawned;
  };
  const Case cases[] = {
      {"starting tank", 0, false, "TestTank0"},
      {"bought special", 1, true, "TestTank1"},
      {"free special", 2, false, "TestTank2"},
      {"special never bought", 1, false, "TestTank0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Reset();
    Prefs::OpenInMemory();
    Log::ClearCaptured();
    Prefs::SetInt(keys::IsTankLevel, 1);
    Prefs::SetInt(keys::selectedTankLevel, 1);
    Prefs::SetInt(keys::SelectedVehicle, c.selected);
    if (c.boughtA) Prefs::SetInt("SpecialA", 1);
    {
      // Keeps the creation step waiting until the vehicle data is in place, as the ownership check
      // depends on it.
      BuildScope scope(scene());
      Build();
      gm->VehicleData = Specials();
    }
    ASSERT_TRUE(gm->player);
    EXPECT_EQ(gm->player->name(), c.spawned);
    // The log line must appear exactly when the spawned tank differs from the selected one, so a
    // rightful choice stays silent.
    EXPECT_EQ(Log::Contains("is not owned"), std::string(c.spawned) != "TestTank" + std::to_string(c.selected));
  }
}

TEST_F(GameManagerTest, APauseCarriedIntoTheSceneEndsButSlowMotionStays) {
  // Only a scale of exactly 0 is put back to 1; 0.4 passes through unchanged.
  const std::pair<float, float> cases[] = {{0, 1}, {0.4f, 0.4f}, {1, 1}};
  for (auto [before, after] : cases) {
    Engine::Reset();
    Time::SetTimeScale(before);
    Build();
    EXPECT_FLOAT_EQ(Time::timeScale(), after) << before;
  }
  EXPECT_TRUE(Screen::keepAwake());
}

// --- First-run tutorial --------------------------------------------------------

// The tutorial teaches driving: a first run of driving level 1 shows it, every
// other level of every mode leaves it hidden.
TEST_F(GameManagerTest, TheFirstRunTutorialBelongsToDrivingLevelOneOnly) {
  struct Case {
    const char* what;
    int jeepFlag, tankFlag, aaFlag, level;
    bool shown;
  };
  const Case cases[] = {
      {"driving level 1", 1, 0, 0, 1, true}, {"driving level 2", 1, 0, 0, 2, false},
      {"tank level 1", 0, 1, 0, 1, false},   {"anti-aircraft level 1", 0, 0, 1, 1, false},
      {"no mode", 0, 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Reset();
    Prefs::OpenInMemory();
    Prefs::SetInt(keys::IsJeepLevel, c.jeepFlag);
    Prefs::SetInt(keys::IsTankLevel, c.tankFlag);
    Prefs::SetInt(keys::IsAALevel, c.aaFlag);
    for (const char* key : {keys::selectedJeepLevel.name, keys::selectedTankLevel.name, keys::selectedAALevel.name})
      Prefs::SetInt(key, c.level);
    {
      BuildScope scope(scene());
      Build();
      // The list is filled inside the outer scope, so the controller already finds all five
      // entries when it starts.
      for (int i = 0; i < 5; ++i) gm->tutorialSequenceStart.push_back(Inactive("Tutorial" + std::to_string(i)));
    }
    Step();
    std::vector<bool> shown;
    for (auto& o : gm->tutorialSequenceStart) shown.push_back(o->activeSelf());
    // Entry 3 stays hidden even on a first run; the opening shows entries 0, 1, 2 and 4.
    EXPECT_EQ(shown, (std::vector<bool>{c.shown, c.shown, c.shown, false, c.shown}));
  }
}

class GameManagerTutorialTest : public GameManagerTest {
 protected:
  // Selects driving level 1, the one level that shows the tutorial. The first-start mark is left
  // to each test.
  void SetUp() override {
    GameManagerTest::SetUp();
    Prefs::SetInt(keys::IsJeepLevel, 1);
    Prefs::SetInt(keys::selectedJeepLevel, 1);
  }
};

TEST_F(GameManagerTutorialTest, AFirstRunShowsTheTutorialUntilItsTriggerEndsIt) {
  {
    BuildScope scope(scene());
    Build();
    for (int i = 0; i < 5; ++i) gm->tutorialSequenceStart.push_back(Inactive("Tutorial" + std::to_string(i)));
  }
  Step();
  auto shown = [this] {
    std::vector<bool> v;
    for (auto& o : gm->tutorialSequenceStart) v.push_back(o->activeSelf());
    return v;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, true}));
  // Ends the opening part: entries 0 to 2 disappear, entry 4 stays, and the stored mark keeps
  // later runs from showing the tutorial again.
  gm->Tutorial3Button();
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(Prefs::GetInt(keys::FirstStart, 0), 1);
}

TEST_F(GameManagerTutorialTest, ALaterRunShowsNoTutorial) {
  // This mark alone decides it, since mode and level are the same as on a first run.
  Prefs::SetInt(keys::FirstStart, 1);
  {
    BuildScope scope(scene());
    Build();
    for (int i = 0; i < 5; ++i) gm->tutorialSequenceStart.push_back(Inactive("Tutorial" + std::to_string(i)));
  }
  Step();
  for (auto& o : gm->tutorialSequenceStart) EXPECT_FALSE(o->activeSelf()) << o->name();
}

TEST_F(GameManagerTutorialTest, AShortTutorialListIsNotIndexedPastItsEnd) {
  {
    BuildScope scope(scene());
    Build();
    // A full list has entries up to index 4. With one entry, both the start and the button must
    // check the size before they touch the others.
    gm->tutorialSequenceStart.push_back(Inactive("Only"));
  }
  Step();
  EXPECT_TRUE(gm->tutorialSequenceStart[0]->activeSelf());
  gm->Tutorial3Button();
  EXPECT_FALSE(gm->tutorialSequenceStart[0]->activeSelf());
}

// --- Finish camera ------------------------------------------------------------------

TEST_F(GameManagerTest, TheDeliveryFinishStopsTheTimerAndSwitchesToTheVehiclesCamera) {
  Prefs::SetInt(keys::IsJeepLevel, 1);
  Prefs::SetInt(keys::selectedJeepLevel, 1);
  Build();
  SceneObject* car = Make("Car");
  // The finish camera is inactive until it is needed, so the search below the player has to
  // include inactive objects.
  SceneObject* finish = Inactive("FinishCam", car);
  Camera* cam = finish->AddComponent<Camera>();
  gm->player = car;
  gm->vehicleCamera = Make("FollowCam");
  gm->OnJeepClear();
  // levelFailed is raised on a success too, because it is also the flag that stops the timer;
  // levelCompleted tells the two outcomes apart.
  EXPECT_TRUE(gm->levelFailed);
  EXPECT_TRUE(gm->levelCompleted);
  EXPECT_EQ(gm->finishCam.get(), cam);
  EXPECT_TRUE(finish->activeSelf());
  EXPECT_FALSE(gm->vehicleCamera->activeSelf());
}

TEST_F(GameManagerTest, AFinishWithoutAPlayerCameraLeavesTheCameras) {
  Build();
  gm->vehicleCamera = Make("FollowCam");
  gm->OnJeepClear();  // no player at all
  // The second call has a player but no camera below it, the other way the switch can lack a
  // target.
  gm->player = Make("CarWithoutCamera");
  gm->OnJeepClear();
  EXPECT_TRUE(gm->levelCompleted);
  EXPECT_FALSE(gm->finishCam);
  // The follow camera may be switched off only when a finish camera takes over; otherwise the view
  // would be lost.
  EXPECT_TRUE(gm->vehicleCamera->activeSelf());
}

// --- Special vehicle unlock ------------------------------------------------------------

class SpecialUnlockTest : public GameManagerTest {
 protected:
  // Adds the unlock screen to a scene without a mode. The vehicle data arrives after the creation
  // step, which is early enough because CarUnlockCheck reads it only when called.
  void SetUp() override {
    GameManagerTest::SetUp();
    Build();
    for (const char* name : {"SpecialA", "SpecialB"}) {
      auto d = std::make_shared<TankMetaData>();
      d->name = name;
      gm->VehicleData.push_back(d);
    }
    gm->mainCanvas = canvas;
    gm->specialUnlockCanvas = Inactive("SpecialUnlockCanvas");
    gm->specialUnlockHolder = Inactive("Pictures", gm->specialUnlockCanvas);
    // The order of the children counts: the picture shown is the child at the current unlock
    // index.
    Inactive("Picture0", gm->specialUnlockHolder);
    Inactive("Picture1", gm->specialUnlockHolder);
    gm->specialUnlockPanel = Inactive("UnlockedPanel", gm->specialUnlockCanvas);
    gm->unlockText = Make("UnlockText", gm->specialUnlockCanvas)->AddComponent<Text>();
    gm->unlockslider = Make("Bar", gm->specialUnlockCanvas)->AddComponent<Image>();
    gm->unlockslider->SetFillAmount(0);
    gm->fireWorks = Inactive("FireWorks");
    Step();
  }
  // A fresh look for the next clear: the canvas closed again (its Continue), as a
  // new scene load would leave it.
  void Close() {
    gm->specialUnlockCanvas->SetActive(false);
    gm->specialUnlockPanel->SetActive(false);
    for (Transform* c : gm->specialUnlockHolder->transform().children()) c->object().SetActive(false);
    gm->fireWorks->SetActive(false);
    gm->mainCanvas->SetActive(true);
  }
};

struct ClearCase {
  int clear;
  const char* text;  // "" = unchanged
  // -1 means the bar is not checked, for the clear that shows no unlock screen.
  float bar;
  int picture;  // child of the holder shown, -1 none
  bool unlockedPanel;
  // Wins counted towards the next vehicle, the number of vehicles already unlocked, and the
  // selected vehicle.
  int clearedAfter, indexAfter, selectedAfter;
  bool ownsA, ownsB;
};

// Three wins unlock one vehicle. The third win sets the count from 2 back to 0, moves the index to
// 1 and selects the new vehicle; wins 4 to 6 repeat this for the second. The seventh finds the
// index at 2 and changes nothing in the store.
TEST_F(SpecialUnlockTest, SevenRaceWinsFromAFreshStoreUnlockBothVehicles) {
  const ClearCase cases[] = {
      {1, "Complete 4 More Levels to Unlock ", 0.2f, 0, false, 1, 0, 0, false, false},
      {2, "Complete 3 More Levels to Unlock ", 0.4f, 0, false, 2, 0, 0, false, false},
      {3, "Congratulations this car is now Unlocked ", 1.0f, 0, true, 0, 1, 1, true, false},
      {4, "Complete 4 More Levels to Unlock ", 0.2f, 1, false, 1, 1, 1, true, false},
      {5, "Complete 3 More Levels to Unlock ", 0.4f, 1, false, 2, 1, 1, true, false},
      {6, "Congratulations this car is now Unlocked ", 1.0f, 1, true, 0, 2, 2, true, true},
      {7, "", -1, -1, false, 0, 2, 2, true, true},
  };
  for (const ClearCase& c : cases) {
    SCOPED_TRACE("clear " + std::to_string(c.clear));
    // Only the screen is closed between clears. The preferences carry over, and the cases depend
    // on that running count.
    Close();
    // Emptied so that the last case can prove the text was not written at all.
    gm->unlockText->SetText("");
    gm->unlockslider->SetFillAmount(0);
    gm->levelCompleted = true;
    gm->CarUnlockCheck();
    EXPECT_EQ(gm->unlockText->text, c.text);
    if (c.bar >= 0) {
      EXPECT_FLOAT_EQ(gm->unlockslider->fillAmount(), c.bar);
    }
    EXPECT_EQ(gm->specialUnlockCanvas->activeSelf(), c.picture >= 0);
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(gm->specialUnlockHolder->transform().GetChild(i)->object().activeSelf(), i == c.picture) << i;
    EXPECT_EQ(gm->specialUnlockPanel->activeSelf(), c.unlockedPanel);
    EXPECT_EQ(gm->fireWorks->activeSelf(), c.unlockedPanel);
    // The main interface stays hidden behind the canvas, and comes back at once
    // when both vehicles are owned.
    EXPECT_EQ(gm->mainCanvas->activeSelf(), c.picture < 0);
    EXPECT_EQ(Prefs::GetInt(keys::ClearedLevels, 0), c.clearedAfter);
    EXPECT_EQ(Prefs::GetInt(keys::SpecialUnlockIndex, 0), c.indexAfter);
    EXPECT_EQ(Prefs::GetInt(keys::SelectedVehicle, 0), c.selectedAfter);
    EXPECT_EQ(Prefs::GetInt("SpecialA", 0), c.ownsA ? 1 : 0);
    EXPECT_EQ(Prefs::GetInt("SpecialB", 0), c.ownsB ? 1 : 0);
    EXPECT_EQ(gm->VehicleData[0]->isUnlocked, c.ownsA);
    EXPECT_EQ(gm->VehicleData[1]->isUnlocked, c.ownsB);
  }
}

TEST_F(SpecialUnlockTest, AClearThatWasNotWonHidesTheInterfaceAndStoresNothing) {
  gm->levelCompleted = false;
  gm->CarUnlockCheck();
  EXPECT_FALSE(gm->mainCanvas->activeSelf());
  EXPECT_FALSE(gm->specialUnlockCanvas->activeSelf());
  // HasKey is asked because a stored 0 would look the same as no entry when read with a default of
  // 0.
  EXPECT_FALSE(Prefs::HasKey(keys::ClearedLevels));
  EXPECT_FALSE(Prefs::HasKey(keys::SpecialUnlockIndex));
}

TEST_F(SpecialUnlockTest, UnlockingWithoutADataAssetStillAdvances) {
  gm->VehicleData.clear();
  // Two wins are already counted, so this clear is the third and reaches the unlock at once.
  Prefs::SetInt(keys::ClearedLevels, 2);
  gm->levelCompleted = true;
  gm->CarUnlockCheck();
  EXPECT_EQ(Prefs::GetInt(keys::SpecialUnlockIndex, 0), 1);
  // With a default of -1, a result of 0 proves the counter was written back and is not merely
  // missing.
  EXPECT_EQ(Prefs::GetInt(keys::ClearedLevels, -1), 0);
}

TEST_F(SpecialUnlockTest, ContinueClosesTheCanvasAndBringsBackTheInterface) {
  gm->levelCompleted = true;
  gm->CarUnlockCheck();
  ASSERT_TRUE(gm->specialUnlockCanvas->activeSelf());
  gm->OnSpecialUnlockContinue();
  // Continue also has to work in a scene that has no in-game interface to hand over to, as here.
  EXPECT_FALSE(gm->specialUnlockCanvas->activeSelf());
  EXPECT_TRUE(gm->mainCanvas->activeSelf());
}

// --- Buttons and sequences ---------------------------------------------------------

// Compass heading of where an object's nose points, degrees 0..360.
float Heading(const Transform& t) {
  Vec3 f = t.forward();
  // Zero is along +z and 90 along +x. A nose along -x gives -90 from atan2, which Repeat turns
  // into 270.
  return math::Repeat(std::atan2(f.x, f.z) * math::Rad2Deg, 360);
}

TEST_F(GameManagerTest, ResetPutsATippedVehicleUprightThreeUnitsHigherFacingTheSameWay) {
  struct Case {
    const char* what;
    // A pitch of 70 still leaves the nose a horizontal part, so each case has a defined heading.
    Vec3 euler;  // pitch, yaw, roll
  };
  const Case cases[] = {
      {"on its side", {0, 40, 90}},
      {"on its roof", {0, 40, 180}},
      {"nose in the air", {70, 120, 15}},
      {"already upright", {0, 300, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Reset();
    Build();
    SceneObject* car;
    {
      BuildScope scope(scene());
      car = BuildVehicleRig(scene(), "Car", VehicleRigSetup::Jeep());
    }
    Step();
    // The reset works on the active player vehicle, so the rig must have registered itself before
    // the button is tried.
    ASSERT_EQ(VehicleSceneManager::activePlayerVehicle(), car->GetComponent<CarController>());
    car->transform().SetPositionAndRotation({5, 1, 5}, math::Euler(c.euler));
    // Taken after tipping the car, since the reset must keep the heading of the tipped car.
    float heading = Heading(car->transform());
    car->GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
    gm->ONCarResetButton();
    // Only the height changes: y goes from 1 to 1 + 3 = 4.
    EXPECT_NEAR(glm::length(car->transform().position() - Vec3(5, 4, 5)), 0, 1e-4f);
    EXPECT_NEAR(math::Angle(car->transform().up(), math::Up), 0, 0.01f);
    // DeltaAngle compares across the wrap, so 359.99 and 0 count as close.
    EXPECT_NEAR(math::DeltaAngle(Heading(car->transform()), heading), 0, 0.01f);
    EXPECT_NEAR(glm::length(car->GetComponent<Rigidbody>()->velocity() - Vec3(3, 0, 0)), 0, 1e-4f);
  }
}

TEST_F(GameManagerTest, ButtonsWithNothingToActOnDoNothing) {
  Build();
  // The active vehicle is shared state outside the controller, so it is cleared explicitly.
  VehicleSceneManager::SetActivePlayerVehicle(nullptr);
  gm->ONCarResetButton();
  gm->Tutorial3Button();
  gm->OnHornButton();  // no audio manager
  gm->TurnAiOff();     // no opponents
  gm->OnTimeLoss();    // no interface, no vehicle
  gm->FadeToBlack();   // no fade image
  // An empty slot among the opponents must be skipped as well, not just an empty list.
  gm->allAiCars.push_back(nullptr);
  gm->TurnAiOff();
  gm->StartCoroutine(gm->CountDown());
  // Long enough for the whole countdown to run without its text, background or opponents.
  StepSeconds(6);
  // The tutorial button stores its mark even when there is no tutorial list to hide.
  EXPECT_EQ(Prefs::GetInt(keys::FirstStart, 0), 1);
}

class GameManagerRaceTest : public GameManagerTest {
 protected:
  // Builds a scene without a mode, so the level timer is off until a countdown turns it on. Two
  // opponents wait with their AI disabled, and the countdown display and the timer text start
  // hidden.
  void SetUp() override {
    GameManagerTest::SetUp();
    Build();
    {
      BuildScope scope(scene());
      for (int i = 0; i < 2; ++i) {
        SceneObject* o = BuildVehicleRig(scene(), "Opponent" + std::to_string(i), VehicleRigSetup::Jeep());
        // The rig would otherwise register as the player's vehicle. This is set inside the build
        // scope, before its creation step can run.
        o->GetComponent<CarController>()->registerAsPlayerVehicle = false;
        auto* ai = o->AddComponent<AICarController>();
        ai->SetEnabled(false);
        gm->allAiCars.push_back(ai);
      }
      gm->countdownBG = Make("CountdownBG", canvas)->AddComponent<Image>();
      gm->countdownBG->object().SetActive(false);
      gm->startingText = Make("StartingText", &gm->countdownBG->object())->AddComponent<Text>();
      gm->timeRemainingText->object().SetActive(false);
    }
    Step();
  }
  // True as soon as one opponent drives. It expects a list without null entries, which this
  // fixture provides.
  bool AnyAiEnabled() const {
    for (auto& ai : gm->allAiCars)
      if (ai->enabled()) return true;
    return false;
  }
};

TEST_F(GameManagerRaceTest, TheCountdownCountsThreeTwoOneGoThenReleasesTheOpponents) {
  // Set after Build, so no level was opened from it and the timed state checked at the end is the
  // countdown's own work.
  Prefs::SetInt(keys::IsJeepLevel, 1);
  gm->StartCoroutine(gm->CountDown());
  // Checked before any frame: the coroutine runs up to its first wait as soon as it is started.
  EXPECT_TRUE(gm->countdownBG->object().activeSelf());
  std::vector<std::string> seen;
  bool aiBeforeGo = false;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    // Sampled before the step, so the first 3 is seen, and stored only when it changes, so a text
    // that lasts many frames counts once.
    if (seen.empty() || seen.back() != gm->startingText->text) seen.push_back(gm->startingText->text);
    // Remembers any early start, which the check after the loop could no longer tell apart.
    if (gm->startingText->text != "GO" && AnyAiEnabled()) aiBeforeGo = true;
    Step();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "GO"}));
  EXPECT_FALSE(aiBeforeGo);
  for (auto& ai : gm->allAiCars) EXPECT_TRUE(ai->enabled());
  EXPECT_FALSE(gm->countdownBG->object().activeSelf());
  EXPECT_TRUE(gm->isTimedLevel);
  EXPECT_TRUE(gm->timeRemainingText->object().activeSelf());
}

TEST_F(GameManagerRaceTest, TheRaceFinishTurnsEveryOpponentOff) {
  // Switched on first, because the fixture leaves the opponents disabled and the test would pass
  // without any work.
  for (auto& ai : gm->allAiCars) ai->SetEnabled(true);
  gm->TurnAiOff();
  EXPECT_FALSE(AnyAiEnabled());
}

TEST_F(GameManagerTest, TheFadeTakesFiveStepsOfAFifthOfASecond) {
  Build();
  {
    // The image gets its effect and is hidden within the scope, so it is never active in a frame
    // before the fade.
    BuildScope scope(scene());
    gm->fadeImage = Make("FadeImage", canvas)->AddComponent<Image>();
    gm->fadeImage->object().AddComponent<UITransitionEffect>();
    gm->fadeImage->object().SetActive(false);
  }
  Step();
  gm->FadeToBlack();
  auto* fx = gm->fadeImage->object().GetComponent<UITransitionEffect>();
  EXPECT_TRUE(gm->fadeImage->object().activeSelf());
  // At 0.7 s the fade is past its middle but not over; the five steps of 0.2 s end at 1.0 s.
  StepSeconds(0.7f);
  EXPECT_TRUE(gm->fadeImage->object().activeSelf());
  EXPECT_LT(fx->effectFactor, 0.5f);
  // The total is now 1.15 s, which leaves room for the frames by which each wait may run over.
  StepSeconds(0.45f);
  EXPECT_FALSE(gm->fadeImage->object().activeSelf());
  EXPECT_NEAR(fx->effectFactor, 0, 1e-4f);
}

TEST_F(GameManagerTest, TheMessageLineShowsForFiveSeconds) {
  Build();
  gm->rewardText = Make("Message", canvas)->AddComponent<Text>();
  gm->rewardText->object().SetActive(false);
  gm->StartCoroutine(gm->ShowObjective());
  EXPECT_TRUE(gm->rewardText->object().activeSelf());
  // 4.9 s and then 5.1 s in total enclose the five-second limit.
  StepSeconds(4.9f);
  EXPECT_TRUE(gm->rewardText->object().activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(gm->rewardText->object().activeSelf());
}

TEST_F(GameManagerTest, TheSceneStartUnmutesTheEffects) {
  {
    BuildScope scope(scene());
    SceneObject* o = Make("AudioManager");
    auto* am = o->AddComponent<AudioManager>();
    am->sfXSource = Make("Sfx", o)->AddComponent<AudioSource>();
    am->sfXSource->mute = true;
  }
  // The audio manager must have published its instance before the controller starts, or there
  // would be no source to unmute.
  Step();
  ASSERT_TRUE(AudioManager::Instance);
  Build();
  Step();
  EXPECT_FALSE(AudioManager::Instance->sfXSource->mute);
}

// The interface the outcomes hand over to, with the few panels they switch.
InGameUIManager* MakeInterface(GameManagerTest& t, SceneObject* canvas) {
  // The panels are assigned before the interface's creation step runs, and start hidden so that an
  // opened one is noticeable.
  BuildScope scope(t.scene());
  auto* ui = t.Make("InGameUIManager")->AddComponent<InGameUIManager>();
  ui->clearPanel = t.Make("ClearPanel", canvas);
  ui->clearPanel->SetActive(false);
  ui->failPanel = t.Make("FailPanel", canvas);
  ui->failPanel->SetActive(false);
  ui->failText = t.Make("FailText", ui->failPanel)->AddComponent<Text>();
  return ui;
}

TEST_F(GameManagerTest, RunningOutOfTimeShowsTheTimeUpPanelAndStopsTheVehicle) {
  Prefs::SetInt(keys::IsJeepLevel, 1);
  Prefs::SetInt(keys::selectedJeepLevel, 2);
  Build();
  InGameUIManager* ui = MakeInterface(*this, canvas);
  SceneObject* car;
  {
    BuildScope scope(scene());
    car = BuildVehicleRig(scene(), "Car", VehicleRigSetup::Jeep());
  }
  Step();
  // Shortened from the 220 s of level 2, so the timeout falls inside the next second.
  gm->timeRemaining = 0.5f;
  StepSeconds(1);
  EXPECT_TRUE(ui->failPanel->activeSelf());
  EXPECT_EQ(ui->failText->text, " Time UP Be faster next time ");
  // The timeout has to stop the engine itself, because game time goes on running.
  EXPECT_FALSE(car->GetComponent<CarController>()->engineRunning);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);  // a timed-out level is not frozen
}

TEST_F(SpecialUnlockTest, ContinueGoesOnToTheWonRacesLevelCompletePanel) {
  Prefs::SetInt(keys::IsJeepLevel, 1);
  // Stored after the fixture's Build, so no level is open; the values matter only when the win is
  // credited.
  Prefs::SetInt(keys::selectedJeepLevel, 6);
  Prefs::SetInt(keys::HighestJeepLevelCleared, 6);
  Prefs::SetInt(keys::Coins, 300);
  InGameUIManager* ui = MakeInterface(*this, canvas);
  Step();
  gm->levelCompleted = true;
  gm->CarUnlockCheck();
  EXPECT_FALSE(ui->clearPanel->activeSelf());  // the unlock canvas comes first
  // The reward waits together with the panel. Paying it here as well would credit the race twice.
  EXPECT_EQ(Prefs::GetInt(keys::Coins, 0), 300);
  gm->OnSpecialUnlockContinue();
  EXPECT_TRUE(ui->clearPanel->activeSelf());
  // 300 + 1000 for the win. The highest cleared level moves from 6 to 7 in the same step.
  EXPECT_EQ(Prefs::GetInt(keys::Coins, 0), 1300);
  EXPECT_EQ(Prefs::GetInt(keys::HighestJeepLevelCleared, 0), 7);
}

TEST_F(SpecialUnlockTest, WithBothVehiclesOwnedARaceWinGoesStraightToItsPanel) {
  // An index of 2 means both vehicles are unlocked, so there is no unlock screen left to show.
  Prefs::SetInt(keys::SpecialUnlockIndex, 2);
  Prefs::SetInt(keys::IsJeepLevel, 1);
  Prefs::SetInt(keys::selectedJeepLevel, 6);
  InGameUIManager* ui = MakeInterface(*this, canvas);
  Step();
  gm->levelCompleted = true;
  gm->CarUnlockCheck();
  EXPECT_TRUE(gm->mainCanvas->activeSelf());
  EXPECT_FALSE(gm->specialUnlockCanvas->activeSelf());
  EXPECT_TRUE(ui->clearPanel->activeSelf());
  // Without a Continue button to wait for, the check itself hands over to the panel and pays the
  // 1000 coins.
  EXPECT_EQ(Prefs::GetInt(keys::Coins, 0), 1000);
}

TEST_F(GameManagerTest, ALevelThatCannotTimeOutStopsAtZeroAndTimesOutNeverOrOnce) {
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "delivery" : "race or free roam");
    Engine::Reset();
    Prefs::DeleteAll();
    Prefs::SetInt(keys::IsJeepLevel, 1);
    Prefs::SetInt(keys::selectedJeepLevel, 2);
    Build();
    InGameUIManager* ui = MakeInterface(*this, canvas);
    // Decides what zero means: a failed level when true, merely a stopped clock when false.
    gm->timeOutFails = fails;
    Step();
    gm->timeRemaining = 0.2f;
    StepSeconds(1);
    EXPECT_EQ(gm->timeRemainingText->text, "00:00");
    EXPECT_FLOAT_EQ(gm->timeRemaining, 0);
    // The clock and its display end at zero either way; only the failure flag and the panel depend
    // on timeOutFails.
    EXPECT_EQ(gm->levelFailed, fails);
    EXPECT_EQ(ui->failPanel->activeSelf(), fails);
    // Once: the panel closed by hand does not come back.
    ui->failPanel->SetActive(false);
    StepSeconds(1);
    EXPECT_FALSE(ui->failPanel->activeSelf());
  }
}

TEST_F(GameManagerTest, ALostRaceShowsTheFailPanelWithItsLine) {
  Build();
  InGameUIManager* ui = MakeInterface(*this, canvas);
  Step();
  gm->OnRaceLoss();
  EXPECT_TRUE(ui->failPanel->activeSelf());
  EXPECT_EQ(ui->failText->text, " Race Lost Finish in the first two next time ");
  // A lost race freezes the game, unlike a timeout, which leaves the time scale at 1.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
}

}  // namespace
}  // namespace sc
