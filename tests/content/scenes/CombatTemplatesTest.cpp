// The combat templates as the levels use them: an enemy shell reaches the player's
// moving hull, damages it once and ends there; the final shell bursts on an enemy
// hull that has no body of its own and destroys it; a tracer flies and returns
// to its pool; a mine goes off under the player; the wreck burns.
#include <gtest/gtest.h>

#include "content/art/Art.h"
#include "content/scenes/CombatTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/missions/combat/EnemyHealth.h"
#include "game/missions/combat/MineController.h"
#include "game/missions/combat/ObjectPool.h"
#include "game/missions/combat/PlayerHealth.h"
#include "game/missions/combat/PooledBullet.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

namespace ct = content::combat::templates;

class CombatTemplatesTest : public test::SceneFixture {
 protected:
  // Every test starts from the shared reset (templates included), so each one
  // registers the templates it spawns.
  void SetUp() override {
    SceneFixture::SetUp();
    art::RegisterArtTemplates();
    content::combat::RegisterCombatTemplates();
  }
  SceneObject* Spawn(const char* name, Vec3 at, Vec3 euler = Vec3(0)) {
    const Template* t = Templates::Get(name);
    EXPECT_NE(t, nullptr) << name;
    return t ? Instantiate(t, at, math::Euler(euler)) : nullptr;
  }
  PlayerHealth* BuildPlayer(Vec3 at) {
    BuildScope scope(scene());
    SceneObject* tank = Make("Player Tank Final");
    tank->SetTag("Player");
    tank->transform().SetPosition(at);
    auto* rb = tank->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->mass = 30000;
    tank->AddComponent<BoxCollider>()->size = {3.4f, 2.4f, 6};
    return tank->AddComponent<PlayerHealth>();
  }
};

TEST_F(CombatTemplatesTest, AnEnemyShellDamagesThePlayerOnceAndEndsAtTheHull) {
  PlayerHealth* health = BuildPlayer({0, 1, 60});
  Ref<SceneObject> shell = Spawn(ct::EnemyShell, {0, 1, 0});
  ASSERT_TRUE(shell);
  EXPECT_EQ(shell->tag(), "TankProjectile");
  StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(health->currentHealth, 90);
  EXPECT_FALSE(shell->activeSelf());
  EXPECT_LT(shell->transform().position().z, 60);
}

TEST_F(CombatTemplatesTest, TheFinalShellBurstsOnAStaticEnemyHullAndDestroysIt) {
  EnemyHealth* enemy = nullptr;
  {
    BuildScope scope(scene());
    SceneObject* e = Make("EnemyTank");
    e->SetTag("Enemy");
    e->transform().SetPosition({0, 1, 80});
    e->AddComponent<BoxCollider>()->size = {3.4f, 2.4f, 6};  // no rigid body
    enemy = e->AddComponent<EnemyHealth>();
    enemy->health = 60;
    enemy->damageAmount = 60;
  }
  Ref<SceneObject> shell = Spawn(ct::FinalShell, {0, 1, 0});
  ASSERT_TRUE(shell);
  StepSeconds(1.5f);
  EXPECT_FALSE(enemy->object().activeSelf());
  EXPECT_FALSE(shell->FindChild("Shell")->activeSelf());
}

TEST_F(CombatTemplatesTest, ATracerFliesAndReturnsToItsPool) {
  ObjectPool* pool = nullptr;
  {
    BuildScope scope(scene());
    pool = Make("ObjectPool")->AddComponent<ObjectPool>();
    pool->objectToPool = Templates::Get(ct::Tracer);
    pool->amountToPool = 4;
  }
  Step();
  SceneObject* t = pool->GetPooledObject();
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->GetComponentInChildren<PooledBullet>(true), nullptr);
  t->SetActive(true);
  StepSeconds(1.0f);
  EXPECT_GT(t->transform().position().z, 100);
  StepSeconds(3.2f);
  EXPECT_FALSE(t->activeSelf());
}

TEST_F(CombatTemplatesTest, AMineGoesOffUnderThePlayer) {
  Ref<SceneObject> mine = Spawn(ct::Mine, {0, 0, 10});
  ASSERT_TRUE(mine);
  auto* mc = mine->GetComponent<MineController>();
  ASSERT_TRUE(mc && mc->explosionParticle);
  BuildPlayer({0, 1, 4})->GetComponent<Rigidbody>()->SetVelocity({0, 0, 8});
  StepSeconds(1.0f);
  EXPECT_TRUE(mc->explosionParticle->activeSelf());
  StepSeconds(1.0f);
  EXPECT_FALSE(mine);
}

TEST_F(CombatTemplatesTest, TheWreckBurnsAndTheHitSparksFly) {
  SceneObject* wreck = Spawn(ct::BurningWreck, {0, 0, 0});
  SceneObject* sparks = Spawn(ct::HitSparks, {5, 0, 0});
  Step(5);
  int burning = 0;
  for (auto* ps : wreck->GetComponentsInChildren<ParticleSystem>()) burning += ps->particleCount() > 0;
  EXPECT_GE(burning, 2);
  EXPECT_GT(sparks->GetComponent<ParticleSystem>()->particleCount(), 0);
}

}  // namespace
}  // namespace sc
