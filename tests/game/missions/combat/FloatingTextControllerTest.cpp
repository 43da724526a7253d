// Floating texts pop up 3 up and 15 forward of where they were spawned, jittered
// within the random intensity on each axis, and are gone after 3 s; effects that
// carry DestroyAfter take their parent with them.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/missions/combat/DestroyAfter.h"
#include "game/missions/combat/FloatingTextController.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class FloatingTextControllerTest : public test::SceneFixture {};

TEST_F(FloatingTextControllerTest, TextsLandAtTheJitteredOffsetAndGoAfterThreeSeconds) {
  std::vector<Ref<SceneObject>> texts;
  {
    BuildScope scope(scene());
    for (int i = 0; i < 20; ++i) {
      SceneObject* t = Make("FloatingText");
      t->transform().SetLocalPosition({1, 2, 3});
      t->AddComponent<FloatingTextController>();
      texts.push_back(t);
    }
  }
  Step();
  bool varied = false;
  for (auto& t : texts) {
    Vec3 d = t->transform().localPosition() - Vec3{1, 2, 3} - Vec3{0, 3, 15};
    EXPECT_LE(std::abs(d.x), 0.5f);
    EXPECT_LE(std::abs(d.y), 0.4f);
    EXPECT_LE(std::abs(d.z), 0.3f);
    varied |= std::abs(d.x) > 0.01f;
  }
  EXPECT_TRUE(varied);
  StepSeconds(2.9f);
  EXPECT_TRUE(texts[0]);
  StepSeconds(0.2f);
  for (auto& t : texts) EXPECT_FALSE(t);
}

TEST_F(FloatingTextControllerTest, DestroyAfterRemovesTheWholeEffectAfterItsInterval) {
  Ref<SceneObject> effect, loose;
  {
    BuildScope scope(scene());
    effect = Make("Explosion");
    Make("Timer", effect)->AddComponent<DestroyAfter>()->interval = 2;
    loose = Make("LooseTimer");
    loose->AddComponent<DestroyAfter>()->interval = 2;
  }
  StepSeconds(1.9f);
  EXPECT_TRUE(effect);
  StepSeconds(0.2f);
  EXPECT_FALSE(effect);
  EXPECT_FALSE(loose);  // on a root it takes its own object
}

}  // namespace
}  // namespace sc
