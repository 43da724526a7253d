// The scene's pool of spawned effects and shells: a copy whose time is up is
// switched off and taken again by the next spawn of its template, and taken again
// it starts over (its particles from the start, its time from the start, its shell
// able to strike once more and still), never with what its last use left.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/missions/combat/Bullet.h"
#include "game/missions/combat/CrashIntoGround.h"
#include "game/missions/combat/DamagingProjectile.h"
#include "game/missions/combat/DestroyAfter.h"
#include "game/missions/combat/EffectPool.h"
#include "game/missions/combat/PlayerHealth.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

constexpr Quat kLevel{1, 0, 0, 0};

class EffectPoolTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // The tank gun's shell burst: a one-shot burst removed by DestroyAfter on a child.
    burst = Templates::Register("TestBurst", [](Scene& s) {
      SceneObject* root = s.CreateObject("Burst");
      auto* ps = root->AddComponent<ParticleSystem>();
      ps->looping = false;
      ps->burstCount = 10;
      ps->emissionRate = 0;
      ps->lifetime = 5;
      s.CreateObject("Remove", &root->transform())->AddComponent<DestroyAfter>()->interval = 3;
      return root;
    });
    blast = Templates::Register("TestShellBlast", [](Scene& s) { return s.CreateObject("ShellBlast"); });
    // An enemy shell as the tank levels fly it: a light body tagged
    // "TankProjectile", its impact on a hidden child, moved by a Bullet.
    shellTemplate = Templates::Register("TestShell", [this](Scene& s) {
      SceneObject* root = s.CreateObject("EnemyShell");
      root->SetTag("TankProjectile");
      auto* rb = root->AddComponent<Rigidbody>();
      rb->useGravity = false;
      rb->mass = 0.2f;
      root->AddComponent<SphereCollider>()->radius = 0.3f;
      auto* dp = root->AddComponent<DamagingProjectile>();
      dp->damageAmount = 25;
      SceneObject* fx = Instantiate(blast, &root->transform());
      fx->SetActive(false);
      dp->explosionParticle = fx;
      auto* b = s.CreateObject("Mover", &root->transform())->AddComponent<Bullet>();
      b->bulletSpeed = 0.25f;
      b->destroyInterval = 4;
      b->obj = root;
      return root;
    });
  }
  void BuildPlayer() {
    BuildScope scope(scene());
    SceneObject* tank = Make("Player Tank Final");
    tank->SetTag("Player");
    auto* rb = tank->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->mass = 1000;
    tank->AddComponent<BoxCollider>()->size = {3, 2, 4};
    health = tank->AddComponent<PlayerHealth>();
  }
  // Roots named `name` that are on (a pooled copy that is off is not shown).
  int Shown(const std::string& name) const {
    int n = 0;
    for (SceneObject* r : Engine::ActiveScene().Roots()) n += r->name() == name && r->activeSelf();
    return n;
  }

  const Template* burst = nullptr;
  const Template* blast = nullptr;
  const Template* shellTemplate = nullptr;
  PlayerHealth* health = nullptr;
};

TEST_F(EffectPoolTest, AReusedBurstPlaysAgainFromItsStartAndGoesAfterItsWholeInterval) {
  Ref<SceneObject> first = EffectPool::Spawn(burst, {1, 0, 0}, kLevel);
  ASSERT_TRUE(first);
  StepSeconds(1.0f);
  auto* ps = first->GetComponent<ParticleSystem>();
  EXPECT_EQ(ps->particleCount(), 10);
  StepSeconds(2.1f);
  // Its 3 s are over: off, kept, particles gone.
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(ps->particleCount(), 0);

  SceneObject* again = EffectPool::Spawn(burst, {5, 0, 0}, kLevel);
  EXPECT_EQ(again, first.get());
  EXPECT_EQ(EffectPool::Copies(burst), 1);
  EXPECT_EQ(again->transform().position(), Vec3(5, 0, 0));
  Step();
  EXPECT_EQ(ps->particleCount(), 10);  // the burst once more
  EXPECT_LT(ps->time(), 0.1f);
  StepSeconds(2.8f);
  EXPECT_TRUE(again->activeSelf()) << "the interval restarts with the new use";
  StepSeconds(0.3f);
  EXPECT_FALSE(again->activeSelf());
}

TEST_F(EffectPoolTest, OnlyAFreeCopyIsTakenAndWarmCopiesAreTakenBeforeNewOnesAreBuilt) {
  EffectPool::Warm(burst, 2);
  EXPECT_EQ(EffectPool::Copies(burst), 2);
  EXPECT_EQ(Shown("Burst"), 0);  // warm copies wait switched off
  SceneObject* a = EffectPool::Spawn(burst, {0, 0, 0}, kLevel);
  SceneObject* b = EffectPool::Spawn(burst, {0, 0, 0}, kLevel);
  EXPECT_NE(a, b);
  EXPECT_EQ(EffectPool::Copies(burst), 2);
  SceneObject* c = EffectPool::Spawn(burst, {0, 0, 0}, kLevel);  // both in use: a new one
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(EffectPool::Copies(burst), 3);
  EXPECT_EQ(Shown("Burst"), 3);
  EffectPool::Warm(burst, 2);  // already kept
  EXPECT_EQ(EffectPool::Copies(burst), 3);
}

TEST_F(EffectPoolTest, AnObjectNotFromThePoolIsDestroyedAsBefore) {
  Ref<SceneObject> own = Make("Own");
  EffectPool::Retire(own.get(), 0.5f);
  StepSeconds(0.4f);
  EXPECT_TRUE(own);
  StepSeconds(0.2f);
  EXPECT_FALSE(own);
}

TEST_F(EffectPoolTest, AReusedShellIsStillAndStrikesOnceMoreOnItsNextFlight) {
  BuildPlayer();
  Ref<SceneObject> shell = EffectPool::Spawn(shellTemplate, {0, 0, -8}, kLevel);
  StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(health->currentHealth, 75);
  ASSERT_TRUE(shell);
  EXPECT_FALSE(shell->activeSelf());  // switched off at the hull
  auto* rb = shell->GetComponent<Rigidbody>();
  EXPECT_EQ(Shown("ShellBlast"), 1);

  // Fired again from the other side, before its first lifetime would have run out.
  SceneObject* again = EffectPool::Spawn(shellTemplate, {0, 0, 8}, math::Euler(0, 180, 0));
  EXPECT_EQ(again, shell.get());
  EXPECT_EQ(rb->velocity(), Vec3(0));
  auto* dp = again->GetComponent<DamagingProjectile>();
  EXPECT_FALSE(dp->explosionParticle->activeSelf()) << "the last impact does not fly along";
  Step();
  EXPECT_NEAR(again->transform().position().z, 7.75f, 1e-3f);  // one Bullet step, no drift
  StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(health->currentHealth, 50);  // one more hit, once
  EXPECT_EQ(EffectPool::Copies(shellTemplate), 1);
  // The blast left by the first hit is gone after its 3 s; the second's still shows.
  EXPECT_EQ(Shown("ShellBlast"), 1);
  EXPECT_EQ(EffectPool::Copies(blast), 2);
}

TEST_F(EffectPoolTest, AReusedShellThatMissesGoesAfterItsWholeLifetime) {
  Ref<SceneObject> shell = EffectPool::Spawn(shellTemplate, {0, 0, 0}, kLevel);
  StepSeconds(4.1f);
  ASSERT_TRUE(shell);
  EXPECT_FALSE(shell->activeSelf());
  EffectPool::Spawn(shellTemplate, {0, 0, 0}, kLevel);
  StepSeconds(3.8f);
  EXPECT_TRUE(shell->activeSelf());
  StepSeconds(0.3f);
  EXPECT_FALSE(shell->activeSelf());
}

TEST_F(EffectPoolTest, AReusedAircraftWreckIsThrownDownAgain) {
  const Template* wreck = Templates::Register("TestWreck", [](Scene& s) {
    SceneObject* root = s.CreateObject("Wreck");
    auto* rb = root->AddComponent<Rigidbody>();
    rb->mass = 1;
    rb->useGravity = false;
    root->AddComponent<BoxCollider>()->size = {4, 1, 4};
    root->AddComponent<CrashIntoGround>()->downForce = 100;
    return root;
  });
  for (int use = 0; use < 2; ++use) {
    SceneObject* w = EffectPool::Spawn(wreck, {0, 500, 0}, kLevel);
    Step();
    Step();
    auto* rb = w->GetComponent<Rigidbody>();
    EXPECT_NEAR(rb->velocity().y, -100, 1) << "use " << use;  // thrown once, not twice, not kept
    EffectPool::Retire(w, 0);
    Step();
    EXPECT_FALSE(w->activeSelf());
  }
  EXPECT_EQ(EffectPool::Copies(wreck), 1);
}

}  // namespace
}  // namespace sc
