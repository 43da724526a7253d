// The anti-aircraft level's count: the next aircraft comes the moment one falls,
// and the level is won 2.5 s after the last, with the HUD switched off.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/missions/combat/AALevelManager.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

using AALevelManagerTest = test::SceneFixture;

// These tests build a small level from a UI manager, a clear panel and a list of aircraft, step it
// once to start it, then report kills through EnemyDown. The clear panel is the sign of victory,
// so it starts hidden. The first test follows the count and the timing of the win, and the second
// covers surplus kills and a level with nothing to shoot.
TEST_F(AALevelManagerTest, AircraftComeOneByOneAndTheLastWinsTheLevel) {
  InGameUIManager* ui;
  AALevelManager* m;
  SceneObject* hud;
  {
    BuildScope scope(scene());
    ui = Make("InGameUIManager")->AddComponent<InGameUIManager>();
    ui->clearPanel = Make("ClearPanel");
    ui->clearPanel->SetActive(false);
    hud = Make("AAHUD");
    ui->allUICanvas.push_back(hud);
    m = Make("AALevel")->AddComponent<AALevelManager>();
    m->enemiesLeft = Make("Count")->AddComponent<Text>();
    for (int i = 0; i < 3; ++i) {
      SceneObject* a = Make("Aircraft" + std::to_string(i));
      // Aircraft 0 and 1 start on and 2 starts off, so the first EnemyDown has exactly one
      // aircraft left to switch on.
      a->SetActive(i <= 1);
      m->enemies.push_back(a);
    }
  }
  Step();
  EXPECT_EQ(m->enemiesLeft->text, "3");
  m->EnemyDown();
  EXPECT_TRUE(m->enemies[2]->activeSelf());  // at once, no delay
  m->EnemyDown();
  m->EnemyDown();
  EXPECT_EQ(m->enemiesLeft->text, "0");
  // 2.4 s and then 0.2 s more put the checks at 2.4 s and 2.6 s, on either side of the delay.
  StepSeconds(2.4f);
  EXPECT_FALSE(ui->clearPanel->activeSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(ui->clearPanel->activeSelf());
  EXPECT_FALSE(hud->activeSelf());
}

TEST_F(AALevelManagerTest, ExtraReportsAndAnEmptySkyWinOnce) {
  struct Case {
    int aircraft;
    int reports;
  };
  // The first case sends two reports more than it has aircraft; the second must win with no report
  // at all.
  for (const Case c : {Case{2, 4}, Case{0, 0}}) {
    SCOPED_TRACE(c.aircraft);
    TearDown();
    SetUp();
    InGameUIManager* ui;
    AALevelManager* m;
    {
      BuildScope scope(scene());
      ui = Make("InGameUIManager")->AddComponent<InGameUIManager>();
      ui->clearPanel = Make("ClearPanel");
      ui->clearPanel->SetActive(false);
      m = Make("AALevel")->AddComponent<AALevelManager>();
      for (int i = 0; i < c.aircraft; ++i) m->enemies.push_back(Make("Aircraft" + std::to_string(i)));
    }
    Step();
    for (int i = 0; i < c.reports; ++i) m->EnemyDown();
    StepSeconds(2.6f);
    EXPECT_TRUE(ui->clearPanel->activeSelf());
    EXPECT_EQ(Log::Contains("has no aircraft"), c.aircraft == 0);
    // Hiding the panel by hand and waiting longer than the win delay exposes a second win, which
    // would show it again.
    ui->clearPanel->SetActive(false);
    StepSeconds(3);
    EXPECT_FALSE(ui->clearPanel->activeSelf());
  }
}

}  // namespace
}  // namespace sc
