// A modal panel opens with a short grow-and-fade each time it is shown, in real
// time, and settles exactly at its own size and dim.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "kits/uifx/PanelTransition.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class PanelTransitionTest : public test::SceneFixture {};

TEST_F(PanelTransitionTest, GrowsAndFadesInOnEveryOpenEvenWhilePaused) {
  SceneObject* panel = Make("Panel");
  panel->AddComponent<RectTransform>();
  auto* dim = panel->AddComponent<Image>();
  dim->color = Color::Hex(0x000000, 0.7f);
  panel->SetActive(false);
  auto* open = panel->AddComponent<PanelTransition>();
  open->window = panel;
  open->dim = dim;
  Time::SetTimeScale(0);  // a pause panel opens on a frozen game
  for (int time = 0; time < 2; ++time) {
    SCOPED_TRACE(time);
    panel->SetActive(true);
    EXPECT_LT(panel->transform().localScale().x, 0.95f);
    EXPECT_LT(dim->color.a, 0.05f);
    Step(6);  // 0.1 s: on its way
    EXPECT_GT(dim->color.a, 0.2f);
    EXPECT_LT(dim->color.a, 0.7f);
    Step(9);  // past 0.2 s: settled
    EXPECT_FALSE(open->running());
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(dim->color.a, 0.7f);
    panel->SetActive(false);
  }
}

}  // namespace
}  // namespace sc
