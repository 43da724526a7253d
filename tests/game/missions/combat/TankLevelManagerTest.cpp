// The tank level's enemy count: the firing point brings in the first enemy, each
// destroyed one brings in the next 2.6 s later, and the level is won 3 s after the
// count reaches 0 (once, however many extra reports come).
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/missions/combat/GunController.h"
#include "game/missions/combat/TankLevelManager.h"
#include "game/missions/combat/TankMovement.h"
#include "game/missions/combat/TankShoot.h"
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

TEST_F(TankLevelManagerTest, ALongListComesInOrderOneKillAtATime) {
  TankLevelManager* m = Build(6);
  Step();
  m->OnPointReached();
  // Element 1 is out from the start; the controller brings 2, 3, 4, 5 in turn.
  for (int next = 2; next < 6; ++next) {
    SCOPED_TRACE(next);
    m->EnemyDown();
    StepSeconds(2.7f);
    std::vector<bool> want(6, false);
    for (int i = 0; i <= next; ++i) want[static_cast<size_t>(i)] = true;
    EXPECT_EQ(Shown(), want);
  }
  m->EnemyDown();
  m->EnemyDown();
  StepSeconds(3.1f);
  EXPECT_TRUE(Won());
  EXPECT_EQ(m->enemySpawnIndex, 5);
}

TEST_F(TankLevelManagerTest, TwoQuickKillsWithOneElementLeftBringInOnlyThatOne) {
  TankLevelManager* m = Build(3);
  Step();
  m->OnPointReached();
  m->EnemyDown();
  StepSeconds(1);
  m->EnemyDown();  // passes the test too: the index is still 1
  StepSeconds(3);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(m->enemySpawnIndex, 3);  // past the end; nothing was activated for it
  EXPECT_FALSE(Won());
  m->EnemyDown();
  StepSeconds(3.1f);
  EXPECT_TRUE(Won());
}

TEST_F(TankLevelManagerTest, AnEmptyListIsReportedAndWonAtTheFiringPoint) {
  TankLevelManager* m = Build(0);
  Step();
  EXPECT_EQ(m->enemiesLeft->text, "0");
  EXPECT_TRUE(Log::Contains("has no enemies"));
  StepSeconds(4);
  EXPECT_FALSE(Won());  // not before the tank gets there
  m->OnPointReached();
  m->OnPointReached();
  StepSeconds(3.1f);
  EXPECT_TRUE(Won());
  ui->clearPanel->SetActive(false);
  StepSeconds(4);
  EXPECT_FALSE(Won());  // once only
}

TEST_F(TankLevelManagerTest, TheFiringPointPutsThePlayersTankInItsGunViewForGood) {
  TankLevelManager* m = Build(2);
  TankShoot* gun;
  TankMovement* movement;
  {
    BuildScope scope(scene());
    ui->tankPanel = Make("TankPanel");
    ui->tankShootPanel = Make("TankShootPanel");
    ui->tankShootPanel->SetActive(false);
    auto* gm = Make("GameManager")->AddComponent<GameManager>();
    SceneObject* tank = Make("Tank");
    tank->AddComponent<Rigidbody>()->useGravity = false;
    gun = tank->AddComponent<TankShoot>();
    gun->rb = tank->GetComponent<Rigidbody>();
    movement = tank->AddComponent<TankMovement>();
    gm->player = tank;
  }
  Step();
  m->OnPointReached();
  EXPECT_TRUE(ui->tankShootPanel->activeSelf());
  EXPECT_FALSE(ui->tankPanel->activeSelf());
  EXPECT_TRUE(movement->isZoomed);
  EXPECT_EQ(gun->rb->constraints, RigidbodyConstraints::FreezeAll);
  gun->OnShootBackButton();
  EXPECT_TRUE(movement->isZoomed);  // leaving the gun view does not let it drive
}

}  // namespace
}  // namespace sc
