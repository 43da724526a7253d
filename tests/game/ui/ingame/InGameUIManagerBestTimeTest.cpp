// A won delivery or race shows its time on the clear panel against the level's
// record ("New best" when it beats it, which is also sent to analytics); the gun
// modes and a level without a clock show no time line.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/LevelStopwatch.h"
#include "game/core/PrefKeys.h"
#include "tests/game/ui/ingame/InGameRig.h"

namespace sc {
namespace {

class BestTimeTest : public test::InGameFixture {
 protected:
  LevelStopwatch* watch = nullptr;
  GameManager* gm = nullptr;
  void Build(int level) {
    Prefs::SetInt(keys::IsJeepLevel, 1);
    Prefs::SetInt(keys::selectedJeepLevel, level);
    BuildUi();
    ui->bestTimeText = TextObj("BestTime", false);
    watch = ui->object().AddComponent<LevelStopwatch>();
    Step();
  }
};

TEST_F(BestTimeTest, TheClearPanelComparesTheRunWithTheRecord) {
  struct Case {
    const char* what;
    float stored;  // < 0: no record yet
    float run;
    const char* line;
    const char* event;  // "" none
    float storedAfter;
  } cases[] = {
      {"first finish", -1, 83.4f, "Time 1:23.4   New best", "Mode1BestTime4_834", 83.4f},
      {"faster", 90, 83.4f, "Time 1:23.4   New best", "Mode1BestTime4_834", 83.4f},
      {"slower", 70, 83.4f, "Time 1:23.4   Best 1:10.0", "", 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Reset();
    Prefs::DeleteAll();
    Analytics::Reset();
    if (c.stored >= 0) Prefs::SetFloat("BestJeepTime4", c.stored);
    Build(4);
    watch->elapsed = c.run;
    ui->OnJeepLevelComplete();
    EXPECT_TRUE(ui->bestTimeText->object().activeSelf());
    EXPECT_EQ(ui->bestTimeText->text, c.line);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("BestJeepTime4", -1), c.storedAfter);
    bool anyBestEvent = false;
    for (const auto& e : Analytics::RecentEvents()) anyBestEvent |= e.rfind("Mode1BestTime", 0) == 0;
    EXPECT_EQ(anyBestEvent, *c.event != 0);
    if (*c.event) {
      EXPECT_TRUE(Sent(c.event));
    }
  }
}

TEST_F(BestTimeTest, NoClockNoLineAndGunModesHideIt) {
  Build(10);  // free roam: the level timer never ran
  ui->OnJeepLevelComplete();
  EXPECT_FALSE(ui->bestTimeText->object().activeSelf());
  EXPECT_FALSE(Prefs::HasKey("BestJeepTime10"));

  ui->bestTimeText->object().SetActive(true);
  ui->OnTankLevelComplete();
  EXPECT_FALSE(ui->bestTimeText->object().activeSelf());
}

// The stopwatch runs with the level timer and stops at the finish or a win.
TEST_F(BestTimeTest, TheStopwatchRunsOnlyWhileTheLevelTimerDoes) {
  Build(2);
  gm = Make("GameManager")->AddComponent<GameManager>();
  gm->isTimedLevel = false;
  StepSeconds(1);
  EXPECT_FLOAT_EQ(watch->elapsed, 0) << "no timer yet (before GO)";
  gm->timeRemaining = 100;
  gm->isTimedLevel = true;
  gm->levelFailed = false;
  gm->levelCompleted = false;
  StepSeconds(2);
  EXPECT_NEAR(watch->elapsed, 2, 0.05f);
  gm->levelFailed = true;  // the finish stops the level timer
  StepSeconds(1);
  EXPECT_NEAR(watch->elapsed, 2, 0.05f);
}

}  // namespace
}  // namespace sc
