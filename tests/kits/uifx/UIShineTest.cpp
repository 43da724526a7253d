// The shine: sweeps while enabled, never swallows presses, gone when disabled.
#include <gtest/gtest.h>

#include "engine/render/Bitmaps.h"
#include "kits/KitFixture.h"
#include "kits/uifx/UIShine.h"

namespace sc {
namespace {

// Checks the shine band that crosses a button, using a one-second sweep and a one-second rest so
// that shineLocation equals the seconds spent in the current sweep. SetUp runs the base fixture
// first, then builds canvas, button and shine; the tests step time and read the band.
class UIShineTest : public test::KitFixture {
 protected:
  SceneObject* button = nullptr;
  UIShine* shine = nullptr;
  void SetUp() override {
    KitFixture::SetUp();
    button = MakeRect(MakeCanvas(), "TankModeButton", {300, 300}, {600, 300});
    button->AddComponent<Button>();
    shine = button->AddComponent<UIShine>();
    shine->duration = 1;
    shine->interval = 1;
  }
};

TEST_F(UIShineTest, SweepsAcrossThenRestsThenSweepsAgain) {
  EXPECT_TRUE(shine->shineActive);
  ASSERT_TRUE(shine->band());
  EXPECT_TRUE(Sprites().Has(shine->band()->GetComponent<Image>()->sprite));
  StepSeconds(0.5f);
  EXPECT_NEAR(shine->shineLocation, 0.5f, 0.03f);
  EXPECT_TRUE(shine->band()->activeInHierarchy());
  // Mid-sweep the band sits over the middle of the button.
  Rect b = button->GetComponent<RectTransform>()->WorldRect();
  Rect band = shine->band()->GetComponent<RectTransform>()->WorldRect();
  EXPECT_NEAR(band.center().x, b.center().x, b.width * 0.05f);
  StepSeconds(1.0f);  // resting
  EXPECT_FALSE(shine->band()->activeInHierarchy());
  // 0.5 + 1.0 + 0.75 = 2.25 s in total; taking off the 2 s cycle leaves 0.25.
  StepSeconds(0.75f);  // 0.25 s into the next sweep
  EXPECT_NEAR(shine->shineLocation, 0.25f, 0.03f);
}

TEST_F(UIShineTest, PressesGoThroughTheBandToTheButton) {
  // Half a second puts the band over the centre, so a band that caught rays would be returned here
  // instead of the button.
  StepSeconds(0.5f);
  Vec2 centre = button->GetComponent<RectTransform>()->WorldRect().center();
  EXPECT_EQ(EventSystem::RaycastTop(centre), button);
}

TEST_F(UIShineTest, DisabledMeansNoShine) {
  shine->SetEnabled(false);
  // Read without a step, so SetEnabled must change the flag at once.
  EXPECT_FALSE(shine->shineActive);
  StepSeconds(0.5f);
  EXPECT_FALSE(shine->band()->activeInHierarchy());
  shine->SetEnabled(true);
  EXPECT_TRUE(shine->shineActive);
  StepSeconds(0.2f);
  EXPECT_TRUE(shine->band()->activeInHierarchy());
}

}  // namespace
}  // namespace sc
