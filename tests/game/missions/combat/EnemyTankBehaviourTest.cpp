// A stationary enemy tank: it faces its aim point once, fires a shell every
// shootInterval seconds from its activation (the first one after one interval),
// and its aim ray marks a hit on the player without damaging it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "game/missions/combat/EnemyTankBehaviour.h"
#include "game/missions/combat/PlayerHealth.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Shown ones: a spent shot or mark is switched off back into the effect pool.
int CountRoots(const std::string& name) {
  int n = 0;
  for (SceneObject* r : Engine::ActiveScene().Roots()) n += r->name() == name && r->activeSelf();
  return n;
}

class EnemyTankBehaviourTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    shell = Templates::Register("TestEnemyShell", [](Scene& s) { return s.CreateObject("EnemyShell"); });
    blast = Templates::Register("TestEnemyAimHit", [](Scene& s) { return s.CreateObject("AimHit"); });
  }
  void Build() {
    BuildScope scope(scene());
    player = Make("Player Tank Final");
    player->SetTag("Player");
    player->transform().SetPosition({30, 0, 40});
    player->AddComponent<BoxCollider>()->size = {3, 3, 5};
    health = player->AddComponent<PlayerHealth>();
    SceneObject* t = Make("EnemyTank");
    t->SetTag("Enemy");
    t->AddComponent<BoxCollider>()->size = {3, 2, 5};  // its own hull: the ray starts inside it
    tank = t->AddComponent<EnemyTankBehaviour>();
    tank->shootInterval = 2;
    tank->rayDistance = 200;
    tank->playerLocation = player;
    SceneObject* muzzle = Make("ShootPoint", t);
    muzzle->transform().SetLocalPosition({0, 1, 3});
    tank->shootPoint = muzzle;
    tank->bullet = shell;
    tank->explosionParticle = blast;
    t->SetActive(false);
  }

  const Template* shell = nullptr;
  const Template* blast = nullptr;
  Ref<SceneObject> player;
  PlayerHealth* health = nullptr;
  EnemyTankBehaviour* tank = nullptr;
};

TEST_F(EnemyTankBehaviourTest, ItFiresEveryIntervalFromItsActivationAndTurnsOnlyOnce) {
  Build();
  StepSeconds(5.0f);  // inactive: nothing
  EXPECT_EQ(CountRoots("EnemyShell"), 0);
  tank->object().SetActive(true);
  Step();
  Vec3 toPlayer = glm::normalize(player->transform().position() - tank->transform().position());
  EXPECT_GT(glm::dot(tank->transform().forward(), toPlayer), 0.999f);
  Quat facing = tank->transform().rotation();
  player->transform().SetPosition({-30, 0, 40});

  StepSeconds(1.9f);
  EXPECT_EQ(CountRoots("EnemyShell"), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(CountRoots("EnemyShell"), 1);
  StepSeconds(2.0f);
  EXPECT_EQ(CountRoots("EnemyShell"), 2);
  EXPECT_TRUE(tank->transform().rotation() == facing);
}

TEST_F(EnemyTankBehaviourTest, TheAimRayMarksAHitOnThePlayerAndDoesNoDamage) {
  Build();
  tank->object().SetActive(true);
  StepSeconds(2.1f);
  EXPECT_TRUE(Log::Contains("Player Hit"));
  EXPECT_EQ(CountRoots("AimHit"), 1);
  EXPECT_FLOAT_EQ(health->currentHealth, 100);
  StepSeconds(2.0f);  // the mark goes, the next one comes
  EXPECT_EQ(CountRoots("AimHit"), 1);
}

TEST_F(EnemyTankBehaviourTest, AnythingElseInTheWayIsNotAHit) {
  Build();
  {
    BuildScope scope(scene());
    SceneObject* wall = Make("Wall");
    wall->transform().SetPosition({15, 0, 20});
    wall->AddComponent<BoxCollider>()->size = {6, 6, 1};
  }
  tank->object().SetActive(true);
  StepSeconds(2.1f);
  EXPECT_EQ(CountRoots("EnemyShell"), 1);
  EXPECT_FALSE(Log::Contains("Player Hit"));
  EXPECT_EQ(CountRoots("AimHit"), 0);
}

}  // namespace
}  // namespace sc
