// A panel with the medium rectangle: opening it swaps the top banner for the
// rectangle, closing it brings the banner back where it stood.
#include <gtest/gtest.h>

#include "game/ads/AdsFixture.h"
#include "game/ads/NativeBanner.h"

namespace sc {
namespace {

class NativeBannerTest : public test::AdsFixture {};

TEST_F(NativeBannerTest, PanelSwapsTheBannerForTheRectangle) {
  for (bool bottomright : {false, true}) {
    SCOPED_TRACE(bottomright);
    Build();
    Step(3);
    ads->ShowBanner(BannerPosition::TopCenter);  // the menu's banner
    SceneObject* panel = Make("ClearPanel");
    panel->SetActive(false);
    panel->AddComponent<NativeBanner>()->bottomright = bottomright;

    panel->SetActive(true);
    EXPECT_TRUE(AdMediation::mrecVisible());
    EXPECT_FALSE(AdMediation::bannerVisible());
    EXPECT_EQ(Active("NativeRightSpace"), bottomright);
    EXPECT_EQ(Active("NativeLeftSpace"), !bottomright);

    panel->SetActive(false);
    EXPECT_FALSE(AdMediation::mrecVisible());
    EXPECT_TRUE(AdMediation::bannerVisible());
    EXPECT_EQ(ads->_BannerPostions, BannerPosition::TopCenter);
    EXPECT_TRUE(Active("BannerCenterSpace"));
    EXPECT_FALSE(Active("NativeRightSpace") || Active("NativeLeftSpace"));

    Destroy(&ads->object());
    Destroy(panel);
    Step();
    AdMediation::Reset();
    AdMediation::SetLoadDelay(0);
  }
}

TEST_F(NativeBannerTest, NoControllerNoTrouble) {
  SceneObject* panel = Make("ClearPanel");
  panel->AddComponent<NativeBanner>();
  panel->SetActive(false);
  Step();
  EXPECT_EQ(AdsController::_instance, nullptr);
}

}  // namespace
}  // namespace sc
