// The tank level's enemy count: the firing point brings in the first enemy, each
// destroyed one brings in the next 2.6 s later, and the level is won 3 s after the
// count reaches 0 (once, however many extra reports come).
#include <gtest/gtest.h>

#include "game/missions/combat/TankLevelManager.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class TankLevelManagerTest : public test::SceneFixture {
 protected:
  // A level with `count` enemies; element 1 waits from the start, as the scene
  // brings it in itself.
  TankLevelManager* Build(int count) {
    BuildScope scope(scene());
    ui = Make("InGameUIManager")->AddComponent<InGameUIManager>();
    ui->clearPanel = Make("ClearPanel");
    ui->clearPanel->SetActive(false);
    SceneObject* level = Make("TankLevel");
    level_ = level->AddComponent<TankLevelManager>();
    level_->enemiesLeft = Make("EnemiesLeft")->AddComponent<Text>();
    for (int i = 0; i < count; ++i) {
      SceneObject* e = Make("Enemy" + std::to_string(i), level);
      e->SetActive(i == 1);
      level_->enemies.push_back(e);
    }
    return level_;
  }
  std::vector<bool> Shown() const {
    std::vector<bool> v;
    for (auto& e : level_->enemies) v.push_back(e->activeSelf());
    return v;
  }
  bool Won() const { return ui->clearPanel->activeSelf(); }

  InGameUIManager* ui = nullptr;
  TankLevelManager* level_ = nullptr;
};

TEST_F(TankLevelManagerTest, ALoneEnemyIsWonThreeSecondsAfterItFalls) {
  TankLevelManager* m = Build(1);
  Step();
  EXPECT_EQ(m->enemiesLeft->text, "1");
  m->OnPointReached();
  EXPECT_EQ(Shown(), std::vector<bool>{true});
  m->EnemyDown();
  EXPECT_EQ(m->enemiesLeft->text, "0");
  StepSeconds(2.9f);
  EXPECT_FALSE(Won());
  StepSeconds(0.2f);
  EXPECT_TRUE(Won());
}

TEST_F(TankLevelManagerTest, TheNextEnemyComesTwoPointSixSecondsAfterOneFalls) {
  TankLevelManager* m = Build(3);
  Step();
  m->OnPointReached();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
  m->EnemyDown();
  StepSeconds(2.5f);
  EXPECT_FALSE(m->enemies[2]->activeSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(m->enemies[2]->activeSelf());
  m->EnemyDown();
  StepSeconds(4);
  EXPECT_FALSE(Won());  // element 1 is still out there
  m->EnemyDown();
  EXPECT_EQ(m->enemiesLeft->text, "0");
  StepSeconds(3.1f);
  EXPECT_TRUE(Won());
}

TEST_F(TankLevelManagerTest, TwoQuickKillsBringInTwoEnemiesInListOrder) {
  TankLevelManager* m = Build(4);
  Step();
  m->OnPointReached();
  m->EnemyDown();
  StepSeconds(1);
  m->EnemyDown();
  StepSeconds(1.7f);  // 2.7 s after the first
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false}));
  StepSeconds(1);  // 2.7 s after the second
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(m->enemySpawnIndex, 3);
}

TEST_F(TankLevelManagerTest, ExtraReportsGoBelowZeroWithoutASecondWin) {
  TankLevelManager* m = Build(1);
  Step();
  m->EnemyDown();
  m->EnemyDown();
  EXPECT_EQ(m->remainingEnemies, -1);
  EXPECT_EQ(m->enemiesLeft->text, "-1");
  StepSeconds(3.2f);
  EXPECT_TRUE(Won());
  ui->clearPanel->SetActive(false);
  StepSeconds(4);
  EXPECT_FALSE(Won());
}

}  // namespace
}  // namespace sc
