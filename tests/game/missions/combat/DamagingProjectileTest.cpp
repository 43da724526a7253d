// An enemy shell that reaches the player: the player loses the shell's damage once,
// the impact shows and a copy stays at the contact point for 3 s, and the shell
// ends there (whichever of the two hears of the contact first). Anything else it
// touches is left alone.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "game/missions/combat/Bullet.h"
#include "game/missions/combat/DamagingProjectile.h"
#include "game/missions/combat/PlayerHealth.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class DamagingProjectileTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    blast = Templates::Register("TestShellBlast", [](Scene& s) { return s.CreateObject("ShellBlast"); });
  }
  void BuildPlayer(const std::string& tag = "Player", bool withHealth = true) {
    BuildScope scope(scene());
    SceneObject* tank = Make("Player Tank Final");
    tank->SetTag(tag);
    auto* rb = tank->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->mass = 1000;
    tank->AddComponent<BoxCollider>()->size = {3, 2, 4};
    if (withHealth) health = tank->AddComponent<PlayerHealth>();
  }
  // The enemy tank's shell template, as a level spawns it: a kinematic body tagged
  // "TankProjectile" moved by a Bullet on its child.
  void BuildShell() {
    BuildScope scope(scene());
    SceneObject* s = Make("EnemyShell");
    s->SetTag("TankProjectile");
    s->transform().SetPosition({0, 0, -8});
    s->AddComponent<Rigidbody>()->SetKinematic(true);
    s->AddComponent<SphereCollider>()->radius = 0.3f;
    shell = s->AddComponent<DamagingProjectile>();
    shell->damageAmount = 25;
    SceneObject* fx = Instantiate(blast, &s->transform());
    fx->SetActive(false);
    shell->explosionParticle = fx;
    SceneObject* mover = Make("Mover", s);
    auto* b = mover->AddComponent<Bullet>();
    b->bulletSpeed = 0.25f;
    b->obj = s;
    shellObj = s;
  }
  // Shown copies: a spent one is switched off back into the effect pool.
  int Blasts() const {
    int n = 0;
    for (SceneObject* r : Engine::ActiveScene().Roots()) n += r->name() == "ShellBlast" && r->activeSelf();
    return n;
  }

  const Template* blast = nullptr;
  PlayerHealth* health = nullptr;
  DamagingProjectile* shell = nullptr;
  Ref<SceneObject> shellObj;
};

TEST_F(DamagingProjectileTest, TheShellDamagesThePlayerOnceAndEndsThereInEitherOrderOfTheContact) {
  // Which body hears of a contact first follows the order they were made in.
  for (bool playerFirst : {true, false}) {
    TearDown();
    SetUp();
    if (playerFirst) {
      BuildPlayer();
      BuildShell();
    } else {
      BuildShell();
      BuildPlayer();
    }
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(health->currentHealth, 75) << (playerFirst ? "player first" : "shell first");
    EXPECT_FALSE(shellObj->activeSelf());
    EXPECT_LT(shellObj->transform().position().z, -1.0f);
    EXPECT_EQ(Blasts(), 1);
    StepSeconds(3.1f);
    EXPECT_EQ(Blasts(), 0);
    EXPECT_FALSE(shellObj);  // switched off at the hull, removed after its lifetime all the same
  }
}

TEST_F(DamagingProjectileTest, APlayerWithoutHealthOnlySeesTheImpact) {
  BuildPlayer("Player", false);
  BuildShell();
  StepSeconds(2.0f);
  EXPECT_EQ(Blasts(), 1);
  EXPECT_TRUE(shell->explosionParticle->activeSelf());
}

TEST_F(DamagingProjectileTest, AnythingElseIsLeftAloneAndTheShellGoesAfterItsLifetime) {
  BuildPlayer("Untagged");
  BuildShell();
  StepSeconds(2.0f);
  EXPECT_EQ(Blasts(), 0);
  EXPECT_FALSE(shell->explosionParticle->activeSelf());
  EXPECT_TRUE(shellObj);
  StepSeconds(2.1f);  // the Bullet's 4 s
  EXPECT_FALSE(shellObj);
}

TEST_F(DamagingProjectileTest, TheBulletStepsItsParentPerFrameWhateverTheFrameTime) {
  BuildShell();
  shellObj->transform().SetEulerAngles({0, 90, 0});  // forward is +x
  Step(1, 1.0f / 60);
  Vec3 a = shellObj->transform().position();
  Step(1, 1.0f / 20);
  Vec3 b = shellObj->transform().position();
  Step(1, 1.0f / 120);
  Vec3 c = shellObj->transform().position();
  EXPECT_NEAR(b.x - a.x, 0.25f, 1e-4f);
  EXPECT_NEAR(c.x - b.x, 0.25f, 1e-4f);
  EXPECT_NEAR(c.z, -8, 1e-4f);
}

}  // namespace
}  // namespace sc
