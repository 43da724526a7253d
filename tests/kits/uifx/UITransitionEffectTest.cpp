// The transition effect: the factor scales the element's own alpha.
#include <gtest/gtest.h>

#include "kits/KitFixture.h"
#include "kits/uifx/UITransitionEffect.h"

namespace sc {
namespace {

class UITransitionEffectTest : public test::KitFixture {};

TEST_F(UITransitionEffectTest, FactorScalesTheImagesOwnAlpha) {
  auto* img = Make("Fade")->AddComponent<Image>();
  img->color = colors::Black.WithAlpha(0.8f);
  auto* fx = img->object().AddComponent<UITransitionEffect>();
  struct Case {
    float factor, alpha;
  };
  for (Case c : {Case{1, 0.8f}, Case{0.5f, 0.4f}, Case{0, 0}, Case{1.5f, 0.8f}, Case{-1, 0}, Case{1, 0.8f}}) {
    fx->SetEffectFactor(c.factor);
    EXPECT_NEAR(img->color.a, c.alpha, 1e-5f) << "factor " << c.factor;
  }
}

// The gameplay fade lowers the factor by 0.2 every 0.2 s; each frame shows it.
TEST_F(UITransitionEffectTest, AFactorWrittenDirectlyShowsByTheNextFrame) {
  auto* img = Make("FadeImage")->AddComponent<Image>();
  auto* fx = img->object().AddComponent<UITransitionEffect>();
  float expected[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
  for (float e : expected) {
    fx->effectFactor -= 0.2f;
    Step();
    EXPECT_NEAR(img->color.a, e, 1e-4f);
  }
}

TEST_F(UITransitionEffectTest, PrefersTheCanvasGroupAndKeepsOutsideChanges) {
  SceneObject* panel = Make("Panel");
  auto* group = panel->AddComponent<CanvasGroup>();
  auto* img = panel->AddComponent<Image>();
  auto* fx = panel->AddComponent<UITransitionEffect>();
  fx->SetEffectFactor(0.5f);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_FLOAT_EQ(img->color.a, 1);  // the group fades the whole element
  group->alpha = 0.6f;               // someone else sets the element's alpha
  fx->SetEffectFactor(0.5f);
  EXPECT_FLOAT_EQ(group->alpha, 0.3f);
}

}  // namespace
}  // namespace sc
