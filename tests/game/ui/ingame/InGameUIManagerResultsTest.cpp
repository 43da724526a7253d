// Level results: what a win stores for each mode, the two coin tallies and where
// they end, the doubled reward, the next button on a mode's last level, and the
// fail and time-up panels.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/core/PrefKeys.h"
#include "tests/game/ui/ingame/InGameRig.h"

namespace sc {
namespace {

// Checks what the end of a level does to the store, the panels, the sound and analytics. The tests
// put coins, level numbers and mode flags into Prefs, build the interface, step a frame and call a
// result handler. The store is checked right after the call, since the reward is paid at once,
// while the two tallies need stepped time to count up to it. Tests that loop over cases clear the
// shared engine state themselves, because the fixture's SetUp runs once per test and not once per
// case.
enum class Mode { Jeep, Tank, AA };

// Calls the mode's handler directly, so the mode flags in the store play no part in which one
// runs.
void Win(InGameUIManager& ui, Mode m) {
  if (m == Mode::Jeep) ui.OnJeepLevelComplete();
  if (m == Mode::Tank) ui.OnTankLevelComplete();
  if (m == Mode::AA) ui.OnAALevelComplete();
}

// A win of the newest level raises the highest level by one and leaves the replayed key alone: 3
// played with 3 highest gives 4. A win of an older level does the reverse: 2 played with 3 highest
// keeps 3 and stores 2 as replayed. A missing highest counts as level 1, so a first win stores 2.
struct WinCase {
  const char* what;
  Mode mode;
  const char* flag;
  const char* selectedKey;
  const char* highestKey;
  const char* replayedKey;
  int selected;
  int highestBefore;  // -1: the key is missing (a first win of the mode)
  int highestAfter;
  int replayedAfter;  // -1: the key stays missing
  // False on a mode's last level, which is 10 for driving and the tank and 5 for anti-aircraft,
  // whether the win is new or a replay.
  bool nextShown;
  const char* event;
};

// Each case runs as a test of its own with a fresh SetUp, so the body needs no resets.
class LevelWinTest : public test::InGameFixture, public ::testing::WithParamInterface<WinCase> {};

TEST_P(LevelWinTest, PaysUnlocksAndOffersTheNextLevel) {
  const WinCase& c = GetParam();
  Prefs::SetInt(c.flag, 1);
  Prefs::SetInt(c.selectedKey, c.selected);
  // A negative value leaves the key out of the store, which is a different start from a stored 0.
  if (c.highestBefore >= 0) Prefs::SetInt(c.highestKey, c.highestBefore);
  Prefs::SetInt(keys::Coins, 250);
  BuildUi();
  Step();

  Win(*ui, c.mode);

  // 250 coins plus the 1000 reward, stored before any frame of the tally has run.
  EXPECT_EQ(Prefs::GetInt(keys::Coins), 1250);
  // The default of -1 makes a missing key readable, so a case can also demand that a key was not
  // written.
  EXPECT_EQ(Prefs::GetInt(c.highestKey, -1), c.highestAfter);
  EXPECT_EQ(Prefs::GetInt(c.replayedKey, -1), c.replayedAfter);
  EXPECT_EQ(Prefs::GetInt(keys::LevelCleared), 1);
  EXPECT_TRUE(ui->clearPanel->activeSelf());
  EXPECT_EQ(ui->nextButton->activeSelf(), c.nextShown);
  EXPECT_TRUE(Sent(c.event)) << c.event;
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "a win does not freeze the game";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LevelWinTest,
    ::testing::Values(
        WinCase{"driving, newest level", Mode::Jeep, keys::IsJeepLevel, keys::selectedJeepLevel,
                keys::HighestJeepLevelCleared, keys::CurrentJeepLevelCleared, 3, 3, 4, -1, true, "Mode1WinLevel3"},
        WinCase{"driving, replayed level", Mode::Jeep, keys::IsJeepLevel, keys::selectedJeepLevel,
                keys::HighestJeepLevelCleared, keys::CurrentJeepLevelCleared, 2, 3, 3, 2, true, "Mode1WinLevel2"},
        WinCase{"driving, first win of the mode", Mode::Jeep, keys::IsJeepLevel, keys::selectedJeepLevel,
                keys::HighestJeepLevelCleared, keys::CurrentJeepLevelCleared, 1, -1, 2, -1, true, "Mode1WinLevel1"},
        WinCase{"driving, last level", Mode::Jeep, keys::IsJeepLevel, keys::selectedJeepLevel,
                keys::HighestJeepLevelCleared, keys::CurrentJeepLevelCleared, 10, 10, 11, -1, false, "Mode1WinLevel10"},
        WinCase{"tank, replayed last level", Mode::Tank, keys::IsTankLevel, keys::selectedTankLevel,
                keys::HighestTankLevelCleared, keys::CurrentTankLevelCleared, 10, 11, 11, 10, false, "Mode2WinLevel10"},
        WinCase{"tank, level 9", Mode::Tank, keys::IsTankLevel, keys::selectedTankLevel, keys::HighestTankLevelCleared,
                keys::CurrentTankLevelCleared, 9, 9, 10, -1, true, "Mode2WinLevel9"},
        WinCase{"anti-aircraft, level 4", Mode::AA, keys::IsAALevel, keys::selectedAALevel, keys::HighestAALevelCleared,
                keys::CurrentAALevelCleared, 4, 4, 5, -1, true, "Mode3WinLevel4"},
        WinCase{"anti-aircraft, last level", Mode::AA, keys::IsAALevel, keys::selectedAALevel,
                keys::HighestAALevelCleared, keys::CurrentAALevelCleared, 5, 5, 6, -1, false, "Mode3WinLevel5"}),
    [](const ::testing::TestParamInfo<WinCase>& i) {
      // Test names may hold only letters, digits and underscores, so everything else is replaced:
      // "tank, level 9" becomes "tank__level_9". Two cases whose texts differ only in punctuation
      // would clash.
      std::string n = i.param.what;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

class ResultsTest : public test::InGameFixture {};

TEST_F(ResultsTest, ModeSpecificStepsMuteTheModeMusicAndHideTheGunControls) {
  struct Case {
    Mode mode;
    int levelCompleteSounds;  // the tank's win is announced twice
    bool dragShown, aaControlsShown;
  };
  const Case cases[] = {{Mode::Jeep, 1, true, true}, {Mode::Tank, 2, false, true}, {Mode::AA, 1, true, false}};
  for (const Case& c : cases) {
    // Sounds, panels and stored values of the case before would otherwise count towards this one.
    Engine::Reset();
    AudioSystem::Reset();
    Prefs::DeleteAll();
    BuildUi();
    Step();
    // The order must match the enumerators of Mode, because the loop below compares the array
    // index with the mode's number.
    AudioSource* music[] = {ui->JeepBGM.get(), ui->tankBGM.get(), ui->AABGM.get()};
    Win(*ui, c.mode);
    int m = static_cast<int>(c.mode);
    EXPECT_EQ(Effects(), c.levelCompleteSounds) << m;
    EXPECT_EQ(ui->dragPanel->activeSelf(), c.dragShown) << m;
    EXPECT_EQ(ui->aaControlsPanel->activeSelf(), c.aaControlsShown) << m;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(music[i]->mute, i == m) << "only the mode's own music goes quiet";
  }
}

TEST_F(ResultsTest, TalliesEndOnTheRewardAndOnTheStoredTotal) {
  Prefs::SetInt(keys::IsJeepLevel, 1);
  Prefs::SetInt(keys::selectedJeepLevel, 2);
  Prefs::SetInt(keys::Coins, 4300);
  BuildUi();
  Step();
  ui->OnJeepLevelComplete();
  // The win's own effects are the baseline, so the difference taken at the end holds just the
  // jingles of the tallies.
  const int winSounds = Effects();
  EXPECT_FALSE(ui->bonusTextValue->object().activeSelf()) << "the total line hides while it counts";

  StepSeconds(1.4f);
  EXPECT_EQ(ui->bonusTextDefinition->text, "") << "nothing counts before 1.5 s";
  // This makes 3.4 s since the win: the 1.5 s wait, then 40 steps of 25 coins for the 1000 reward.
  StepSeconds(2.0f);

  EXPECT_EQ(ui->bonusTextDefinition->text, "1000");
  EXPECT_EQ(ui->bonusTextValue->text, "Total Coins : 5300");
  EXPECT_TRUE(ui->bonusTextValue->object().activeSelf());
  EXPECT_FLOAT_EQ(ui->levelCompleteFillImage->fillAmount(), 1.0f);
  EXPECT_EQ(Effects() - winSounds, 2) << "one jingle per tally";
}

TEST_F(ResultsTest, DoubledRewardPaysAgainAndTheSecondTallyEndsOnTheNewTotal) {
  Prefs::SetInt(keys::IsAALevel, 1);
  Prefs::SetInt(keys::selectedAALevel, 1);
  BuildUi();
  Step();
  ui->OnAALevelComplete();
  // Lets the first tally finish, so that its last text is known and the loop below can wait for it
  // to change.
  StepSeconds(3.5f);
  ASSERT_EQ(ui->bonusTextValue->text, "Total Coins : 1000");

  ui->DoubleRewards();
  EXPECT_EQ(Prefs::GetInt(keys::Coins), 2000);
  EXPECT_FALSE(ui->bonusTextValue->object().activeSelf());
  // Steps frame by frame to catch the first number of the second tally; the bound of 200 frames
  // ends the wait if the text never changes.
  for (int i = 0; i < 200 && ui->bonusTextValue->text == "Total Coins : 1000"; ++i) Step();
  EXPECT_EQ(ui->bonusTextValue->text, "Total Coins : 1025") << "counts on from the total before the second reward";
  StepSeconds(2.0f);
  EXPECT_EQ(ui->bonusTextValue->text, "Total Coins : 2000");
  EXPECT_EQ(ui->bonusTextDefinition->text, "1000");
  EXPECT_TRUE(ui->bonusTextValue->object().activeSelf());
}

TEST_F(ResultsTest, TheTallyLinesShowEveryNumberInFull) {
  // The lines are rewritten in place step by step: a line that gets shorter loses
  // its old digits, and totals at the ends of the range read in full.
  struct Case {
    int storedBefore;
    const char* firstStep;
    const char* last;
  };
  // The total counts up from the final total less 1000, not from the old balance. In the last row
  // the store is capped at 2147483647, so the count starts at 2147482647 and first shows
  // 2147482672, which is below the 2147483000 held before.
  const Case cases[] = {
      {0, "Total Coins : 25", "Total Coins : 1000"},
      {4300, "Total Coins : 4325", "Total Coins : 5300"},
      {999999000, "Total Coins : 999999025", "Total Coins : 1000000000"},
      {2147483000, "Total Coins : 2147482672", "Total Coins : 2147483647"},  // the reward stops at the int range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedBefore);
    Engine::Reset();
    AudioSystem::Reset();
    Prefs::DeleteAll();
    Prefs::SetInt(keys::IsAALevel, 1);
    Prefs::SetInt(keys::selectedAALevel, 1);
    Prefs::SetInt(keys::Coins, c.storedBefore);
    BuildUi();
    // Longer than any total in the cases, so a digit left over from the old text would show in the
    // comparison.
    ui->bonusTextValue->text = "Total Coins : 123456789012";  // whatever the panel showed last
    // Also the marker the loop below waits on: while it still stands, the tally has not taken its
    // first step.
    ui->bonusTextDefinition->text = "123456";
    Step();
    ui->OnAALevelComplete();
    // Stops just short of the 1.5 s wait, so that single frames can find the first step.
    StepSeconds(1.45f);
    for (int i = 0; i < 20 && ui->bonusTextDefinition->text == "123456"; ++i) Step();
    EXPECT_EQ(ui->bonusTextDefinition->text, "25");
    EXPECT_EQ(ui->bonusTextValue->text, c.firstStep);
    StepSeconds(3.0f);
    EXPECT_EQ(ui->bonusTextDefinition->text, "1000");
    EXPECT_EQ(ui->bonusTextValue->text, c.last);
  }
}

TEST_F(ResultsTest, ATallyCutShortBySlowFramesStopsWithoutItsJingleAndKeepsTheTotalHidden) {
  Prefs::SetInt(keys::IsJeepLevel, 1);
  Prefs::SetInt(keys::selectedJeepLevel, 1);
  BuildUi();
  Step();
  ui->OnJeepLevelComplete();
  const int winSounds = Effects();
  // 0.25 s frames: one 25-coin step a frame, so 6 s of frame time end the tally
  // after about 25 steps, well short of 1000.
  Step(60, 0.25f);
  // The 60 frames make 15 s, enough for the 1.5 s wait and the 6 s limit. About 25 steps of 25
  // coins reach only some 625.
  EXPECT_NE(ui->bonusTextDefinition->text, "1000");
  EXPECT_FALSE(ui->bonusTextValue->object().activeSelf());
  EXPECT_EQ(Effects(), winSounds) << "no jingle";
}

// Both sums would pass the int range: the coins have room for 10 of the 1000 reward, and the
// highest level has no room for one more. Each must stop at the maximum, and a level number beyond
// the mode's last offers no next level.
TEST_F(ResultsTest, ADamagedStoreWithHugeNumbersDoesNotWrapAround) {
  const int kMax = std::numeric_limits<int>::max();
  Prefs::SetInt(keys::IsTankLevel, 1);
  Prefs::SetInt(keys::selectedTankLevel, kMax);
  Prefs::SetInt(keys::HighestTankLevelCleared, kMax);
  Prefs::SetInt(keys::Coins, kMax - 10);
  BuildUi();
  Step();
  ui->OnTankLevelComplete();
  EXPECT_EQ(Prefs::GetInt(keys::Coins), kMax);
  EXPECT_EQ(Prefs::GetInt(keys::HighestTankLevelCleared), kMax);
  EXPECT_FALSE(ui->nextButton->activeSelf());
  StepSeconds(3.5f);
  EXPECT_EQ(ui->bonusTextValue->text, "Total Coins : " + std::to_string(kMax));
}

TEST_F(ResultsTest, ADestroyedPlayerFreezesTheGameBehindTheFailPanel) {
  Prefs::SetInt(keys::IsTankLevel, 1);
  Prefs::SetInt(keys::selectedTankLevel, 4);
  BuildUi();
  Step();
  ui->LevelFailed();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(ui->failPanel->activeSelf());
  EXPECT_EQ(ui->failText->text, "Destroyed") << "the panel keeps the scene's own text";
  EXPECT_FALSE(ui->dragPanel->activeSelf());
  EXPECT_TRUE(audio->musicSource->mute);
  EXPECT_TRUE(ui->BGM->mute);
  EXPECT_FALSE(ui->tankBGM->mute) << "the mode music is left as it is";
  EXPECT_TRUE(Sent("Mode2FailLevel4"));
}

// Unlike a destroyed player, a timeout replaces the panel's text, leaves the time scale alone and
// sends no event, even with a mode flag set.
TEST_F(ResultsTest, ATimeoutShowsTheTimeUpLineWithTheGameRunning) {
  Prefs::SetInt(keys::IsJeepLevel, 1);
  BuildUi();
  Step();
  ui->OnTimeout();
  EXPECT_TRUE(ui->failPanel->activeSelf());
  EXPECT_EQ(ui->failText->text, " Time UP Be faster next time ");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(Analytics::RecentEvents().empty());
}

TEST_F(ResultsTest, NextButtonAdvancesThePlayedModeAndReloadsTheGameplayScene) {
  struct Case {
    int tank, jeep, aa;
    const char* advanced;  // null: nothing advances
    const char* event;     // null: no event
  };
  // NEXT and its event follow the level that was played: a positive tank flag,
  // then driving, then anti-aircraft.
  const Case cases[] = {
      {1, 1, 0, keys::selectedTankLevel, "Mode2NextLevel7"},
      {-1, 1, 0, keys::selectedJeepLevel, "Mode1NextLevel5"},
      {0, 1, 1, keys::selectedJeepLevel, "Mode1NextLevel5"},
      {0, 0, 1, keys::selectedAALevel, "Mode3NextLevel3"},
      {0, 0, 0, nullptr, nullptr},
  };
  // Static, so the builder below can count without a capture. The builder is a coroutine, and
  // captures would live in the lambda object rather than in the coroutine's own frame.
  static int loads = 0;
  for (const Case& c : cases) {
    Engine::Reset();
    Analytics::Reset();
    SceneManager::ClearRegistry();
    Prefs::DeleteAll();
    loads = 0;
    SceneManager::Register("Gameplay", 2, [](Scene&) -> SceneBuild {
      ++loads;
      // Makes the lambda a coroutine, as its return type needs, though the scene it builds is
      // empty.
      co_return;
    });
    Prefs::SetInt(keys::IsTankLevel, c.tank);
    Prefs::SetInt(keys::IsJeepLevel, c.jeep);
    Prefs::SetInt(keys::IsAALevel, c.aa);
    Prefs::SetInt(keys::selectedTankLevel, 7);
    Prefs::SetInt(keys::selectedJeepLevel, 5);
    Prefs::SetInt(keys::selectedAALevel, 3);
    BuildUi(false);
    Step();
    ui->clearPanel->SetActive(true);

    ui->NextButtonImplementation();
    // The reload is given a few frames to take place before loads and the active scene are read.
    Step(5);

    for (const char* k : {keys::selectedTankLevel, keys::selectedJeepLevel, keys::selectedAALevel}) {
      // Wrapping one side in std::string compares the keys' text; two plain char pointers would
      // compare addresses. The numbers repeat the levels stored above.
      int before = k == std::string(keys::selectedTankLevel) ? 7 : k == std::string(keys::selectedJeepLevel) ? 5 : 3;
      bool advanced = c.advanced && k == std::string(c.advanced);
      // All three keys are checked, so advancing the wrong mode, or more than one, fails as well.
      EXPECT_EQ(Prefs::GetInt(k), before + (advanced ? 1 : 0)) << k;
    }
    EXPECT_EQ(loads, c.advanced ? 1 : 0);
    if (c.event)
      EXPECT_TRUE(Sent(c.event)) << c.event;
    else
      EXPECT_TRUE(Analytics::RecentEvents().empty());
    // Without a mode flag nothing is loaded, so there is no gameplay scene to expect.
    if (c.advanced) {
      EXPECT_EQ(SceneManager::GetActiveScene().name(), "Gameplay");
    }
  }
}

}  // namespace
}  // namespace sc
