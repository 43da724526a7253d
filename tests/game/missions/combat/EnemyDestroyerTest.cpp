// The final shell's impact: it strikes an enemy once through its health, and on
// whatever it hits its visible part goes, its explosion shows and the final-hit
// sounds play; later contacts of the same shell do nothing.
#include <gtest/gtest.h>

#include "engine/physics/Collision.h"
#include "game/missions/combat/EnemyDestroyer.h"
#include "game/missions/combat/EnemyHealth.h"
#include "support/SceneFixture.h"
#include "tests/game/missions/combat/CombatSounds.h"

namespace sc {
namespace {

class EnemyDestroyerTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    AudioSystem::Reset();
  }
  void TearDown() override {
    SceneFixture::TearDown();
    AudioSystem::Reset();
  }
  void Build() {
    BuildScope scope(scene());
    test::MakeCombatSounds(scene());
    SceneObject* s = Make("FinalShell");
    destroyer = s->AddComponent<EnemyDestroyer>();
    destroyer->movingShell = Make("ShellBody", s);
    destroyer->explosionParticles = Make("ShellExplosion", s);
    destroyer->explosionParticles->SetActive(false);
    enemyObj = Make("EnemyTank");
    enemyObj->SetTag("Enemy");
    enemy = enemyObj->AddComponent<EnemyHealth>();
    enemy->health = 60;
    enemy->damageAmount = 60;
    enemy->onEnemyDestroyed.Add([this] { ++reports; });
    rock = Make("Rock");
  }
  void Strike(SceneObject* what) {
    Collision c;
    c.gameObject = what;
    c.transform = &what->transform();
    destroyer->OnCollisionEnter(c);
  }
  bool Burst() const { return !destroyer->movingShell->activeSelf() && destroyer->explosionParticles->activeSelf(); }

  EnemyDestroyer* destroyer = nullptr;
  Ref<SceneObject> enemyObj, rock;
  EnemyHealth* enemy = nullptr;
  int reports = 0;
};

TEST_F(EnemyDestroyerTest, TheFinalShellDestroysTheEnemyItStrikesOnce) {
  Build();
  Step();
  Strike(enemyObj);
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(enemyObj->activeSelf());
  EXPECT_TRUE(Burst());
  EXPECT_EQ(test::LastSfx(), "DestroyerSound");
}

TEST_F(EnemyDestroyerTest, ItBurstsAndSoundsOnAnythingElseAndOnlyOnce) {
  Build();
  enemy->health = 200;
  Step();
  Strike(rock);
  EXPECT_TRUE(Burst());
  EXPECT_EQ(test::LastSfx(), "DestroyerSound");
  Strike(enemyObj);  // a bounce into an enemy after the burst
  EXPECT_EQ(enemy->health, 200);
}

}  // namespace
}  // namespace sc
