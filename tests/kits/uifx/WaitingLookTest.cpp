// A held-back button breathes while it waits, in real time, and looks like any
// button again once it can be tapped.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "kits/uifx/WaitingLook.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class WaitingLookTest : public test::SceneFixture {};

TEST_F(WaitingLookTest, BreathesWhileHeldBackAndRestsOnceOpen) {
  SceneObject* o = Make("NextButton");
  o->AddComponent<RectTransform>();
  o->AddComponent<Image>();
  auto* button = o->AddComponent<Button>();
  const Color rest = button->disabledColor;
  auto* look = o->AddComponent<WaitingLook>();
  button->interactable = false;
  Time::SetTimeScale(0);  // the result panel freezes the game
  float low = 1, high = 0;
  for (int i = 0; i < 60; ++i) {
    Step();
    low = std::min(low, button->disabledColor.a);
    high = std::max(high, button->disabledColor.a);
  }
  EXPECT_TRUE(look->waiting());
  EXPECT_LT(low, 0.35f);
  EXPECT_GT(high, 0.7f);
  button->interactable = true;
  Step();
  EXPECT_FALSE(look->waiting());
  EXPECT_EQ(button->disabledColor, rest);
}

}  // namespace
}  // namespace sc
