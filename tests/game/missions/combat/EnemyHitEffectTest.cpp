// Sparks on every frame an enemy loses hit points; smoke once it is below half.
#include <gtest/gtest.h>

#include <optional>

#include "game/missions/combat/EnemyHealth.h"
#include "game/missions/combat/EnemyHitEffect.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

using EnemyHitEffectTest = test::SceneFixture;

TEST_F(EnemyHitEffectTest, SparksFlyOnEachHitAndSmokeTrailsBelowHalf) {
  // Built as a level is, so the effects stay off until a hit starts them.
  std::optional<BuildScope> scope(std::in_place, scene());
  SceneObject* plane = Make("Jet");
  auto* health = plane->AddComponent<EnemyHealth>();
  health->health = 10;
  health->damageAmount = 2;
  auto* fx = plane->AddComponent<EnemyHitEffect>();
  auto* sparks = Make("Sparks", plane)->AddComponent<ParticleSystem>();
  sparks->playOnAwake = false;
  sparks->looping = false;
  sparks->duration = 0.05f;
  sparks->burstCount = 5;
  auto* smoke = Make("Smoke", plane)->AddComponent<ParticleSystem>();
  smoke->playOnAwake = false;
  fx->sparks = sparks;
  fx->smoke = smoke;
  scope.reset();
  Step();
  EXPECT_FALSE(sparks->isEmitting());

  // 10 -> 8 -> 6: sparks each time, no smoke yet (6 is not below 5).
  for (int hp : {8, 6}) {
    SCOPED_TRACE(hp);
    StepSeconds(0.2f);
    ASSERT_FALSE(sparks->isEmitting());
    health->TakeDamage();
    Step();
    EXPECT_TRUE(sparks->isEmitting());
    EXPECT_FALSE(smoke->isPlaying());
  }
  StepSeconds(0.2f);
  Step(5);
  EXPECT_FALSE(sparks->isEmitting()) << "no hit, no sparks";
  health->TakeDamage();  // 4: below half
  Step();
  EXPECT_TRUE(smoke->isPlaying());
}

}  // namespace
}  // namespace sc
