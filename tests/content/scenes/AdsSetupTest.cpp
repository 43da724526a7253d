// The ad controller's tree as the game builds it: spawned once from its template,
// kept across loads, and its house-ad cards work through real pointer events.
#include <gtest/gtest.h>

#include "content/scenes/AdsSetup.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "game/ads/AdsController.h"
#include "kits/ads/AdMediation.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Drives the ad controller through its public calls and simulated pointer input, then checks the
// resulting object tree by path. Each test starts from reset event, mediation and settings state,
// with the application online and a 1280 by 720 screen, so expected edges can be worked out in
// pixels. The fixture holds the one controller the tests share, and simulated time is stepped to
// let ads fill and countdowns run out.
class AdsSetupTest : public test::SceneFixture {
 protected:
  AdsController* ads = nullptr;
  void SetUp() override {
    SceneFixture::SetUp();
    Screen::SetSize(1280, 720);
    EventSystem::Reset();
    AdMediation::Reset();
    Settings::Reset();
    Application::SetOffline(false);
    // The template has to be registered before Instance() is called, because the controller is
    // spawned from it.
    content::RegisterAdsTemplate();
    ads = AdsController::Instance();
    ASSERT_NE(ads, nullptr);
    StepSeconds(1);  // started, and the ads have filled
  }
  void TearDown() override {
    AdMediation::Reset();
    EventSystem::Reset();
    SceneFixture::TearDown();
  }
  SceneObject* Find(const std::string& path) { return Engine::Find(path); }
  // The path only picks the point, the centre of that object's rectangle; the event system decides
  // what receives the press, so an object lying on top can take it. A failed assert here leaves
  // only this helper, and the calling test runs on.
  void Click(const std::string& path) {
    SceneObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    Vec2 c = o->GetComponent<RectTransform>()->WorldRect().center();
    EventSystem::PointerDown(0, c);
    EventSystem::PointerUp(0, c);
  }
};

TEST_F(AdsSetupTest, SettingsFillTheIdsAndOneTreeServesTheRun) {
  EXPECT_EQ(ads->InterstitialID, "house-interstitial");
  EXPECT_EQ(ads->SdkKey, "");
  EXPECT_EQ(&ads->object().scene(), &Engine::PersistentScene());
  EXPECT_EQ(AdsController::Instance(), ads);
  ASSERT_NE(ads->_LoadingScreen, nullptr);
  EXPECT_EQ(ads->_LoadingScreen->transform().GetChild(0)->object().GetComponent<Text>()->text,
            "Advertisement Loading ......");
}

TEST_F(AdsSetupTest, ASecondTreeGoesAwayAndTheFirstKeepsServing) {
  {
    // The inner braces end the build scope before the frames are stepped.
    BuildScope build(scene());
    content::BuildAdsController(scene());
  }
  Step(2);
  EXPECT_EQ(AdsController::Instance(), ads);
  EXPECT_EQ(Engine::FindObjectsOfType<AdsController>().size(), 1u);
  ads->ShowInterstitial();
  EXPECT_NE(Find("AdsController/AdCard"), nullptr) << "the first tree still draws the ads";
}

TEST_F(AdsSetupTest, InterstitialCardClosesThroughItsCloseButton) {
  int behind = 0;
  SceneObject* canvas = Make("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>()->Stretch();
  SceneObject* under = Make("Under", canvas);
  under->AddComponent<RectTransform>()->Stretch();
  under->AddComponent<Image>();
  under->AddComponent<Button>()->onClick.Add([&] { ++behind; });

  ads->ShowInterstitial();
  ASSERT_NE(Find("AdsController/AdCard"), nullptr);
  EXPECT_EQ(Find("AdsController/AdCard/CloseButton"), nullptr) << "not before the countdown";
  // The button underneath stretches over its whole canvas, so this point lies above it too, and a
  // press that leaked through would raise the count.
  Click("AdsController/AdCard/Card");
  EXPECT_EQ(behind, 0) << "the card covers the game";
  StepSeconds(3.1f);
  Click("AdsController/AdCard/CloseButton");
  EXPECT_EQ(Find("AdsController/AdCard"), nullptr);
  // Proves the button does respond once the card is gone, so the earlier zero came from the card
  // blocking it.
  Click("Canvas/Under");
  EXPECT_EQ(behind, 1);
  StepSeconds(1);
  EXPECT_TRUE(AdMediation::IsInterstitialReady(ads->InterstitialID)) << "the next one was loaded";
}

TEST_F(AdsSetupTest, BannerStandsInTheTopLeftCorner) {
  ads->ShowBanner(BannerPosition::TopLeft);
  SceneObject* banner = Find("AdsController/BannerAd");
  ASSERT_NE(banner, nullptr);
  Rect r = banner->GetComponent<RectTransform>()->WorldRect();
  EXPECT_NEAR(r.x, 0, 0.5f);
  // Y grows upwards, so the top edge is y plus height, 720 here.
  EXPECT_NEAR(r.y + r.height, Screen::height(), 0.5f);
  EXPECT_NE(Find("AdsController/BannerLeftSpace"), nullptr);
  ads->ShowBannerNative(AdViewPosition::BottomRight);
  EXPECT_EQ(Find("AdsController/BannerAd"), nullptr);
  Rect m = Find("AdsController/MRecAd")->GetComponent<RectTransform>()->WorldRect();
  // The right edge should meet x = 1280 and the bottom edge y = 0, each within half a pixel.
  EXPECT_NEAR(m.x + m.width, Screen::width(), 0.5f);
  EXPECT_NEAR(m.y, 0, 0.5f);
}

}  // namespace
}  // namespace sc
