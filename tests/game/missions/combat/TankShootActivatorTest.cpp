// The firing point: in a tank level it starts the engagement of the current level;
// it fires once and removes itself, also outside a tank level.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/missions/combat/TankLevelManager.h"
#include "game/missions/combat/TankShootActivator.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Sets up a level with one inactive enemy and a trigger box at the origin, then creates a
// kinematic tank inside the box so that the next physics steps report the entry. The outcome is
// read from the enemy's active flag and from whether the firing point still exists.
class TankShootActivatorTest : public test::SceneFixture {
 protected:
  void Build() {
    BuildScope scope(scene());
    gm = Make("GameManager")->AddComponent<GameManager>();
    SceneObject* level = Make("TankLevel");
    level->SetActive(false);
    // Child order matters: this is child 0 and the enemy child 1, the index used below and in
    // FirstEnemy.
    Make("StartPoint", level);
    level->AddComponent<TankLevelManager>()->enemies.push_back(Make("Enemy", level));
    level->transform().GetChild(1)->object().SetActive(false);
    gm->TankLevels.push_back(level);
    point = Make("FiringPoint");
    auto* box = point->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {8, 4, 4};
    point->AddComponent<TankShootActivator>();
  }
  void DriveIn() {
    BuildScope scope(scene());
    SceneObject* tank = Make("Tank");
    tank->SetTag("Player");
    tank->AddComponent<Rigidbody>()->SetKinematic(true);
    tank->AddComponent<BoxCollider>()->size = {3, 2, 6};
  }
  SceneObject* FirstEnemy() {
    return gm->TankLevels[0]->transform().GetChild(1) ? &gm->TankLevels[0]->transform().GetChild(1)->object() : nullptr;
  }

  GameManager* gm = nullptr;
  // A Ref tests false once its object is destroyed, where a raw pointer would dangle.
  Ref<SceneObject> point;
};

TEST_F(TankShootActivatorTest, InATankLevelTheFiringPointBringsInTheFirstEnemy) {
  Prefs::SetInt(keys::IsTankLevel, 1);
  // Levels are numbered from 1, so this selects TankLevels[0].
  Prefs::SetInt(keys::selectedTankLevel, 1);
  Build();
  Step();
  DriveIn();
  StepSeconds(0.1f);
  EXPECT_TRUE(FirstEnemy()->activeSelf());
  EXPECT_FALSE(point);
}

TEST_F(TankShootActivatorTest, OutsideATankLevelItOnlyRemovesItself) {
  Build();
  Step();
  DriveIn();
  StepSeconds(0.1f);
  EXPECT_FALSE(FirstEnemy()->activeSelf());
  EXPECT_FALSE(point);
}

}  // namespace
}  // namespace sc
