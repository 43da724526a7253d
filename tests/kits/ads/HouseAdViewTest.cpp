// The house-ad view: the interstitial's close control only after its countdown, the
// rewarded card pays only when watched to the end, the game clock is held while a
// card is up, and banners stand where they are placed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "kits/ads/AdMediation.h"
#include "kits/ads/HouseAdView.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Shows ads through AdMediation with a real HouseAdView attached and follows both the cards and
// the events they raise. SetUp builds the canvas, the two display areas and the two cards, then
// records events of both formats in one list so their order can be checked. A card goes up within
// the show call, its countdown runs over the following frames, and its close handler ends the ad.
// Ads load without delay, so LoadAndShow needs only two frames.
class HouseAdViewTest : public test::SceneFixture {
 protected:
  HouseAdView* view = nullptr;
  std::vector<std::string> events;

  void SetUp() override {
    SceneFixture::SetUp();
    AdMediation::Reset();
    Application::SetOffline(false);
    AdMediation::SetLoadDelay(0);
    AdMediation::InitializeSdk();
    SceneObject* root = Make("Ads");
    root->AddComponent<Canvas>();
    root->AddComponent<RectTransform>()->Stretch();
    {
      BuildScope build(scene());
      view = root->AddComponent<HouseAdView>();
      view->banner = Rect(root, "Banner");
      view->mrec = Rect(root, "MRec");
      // Card also fills the view's countdown and close references through its last two arguments.
      view->interstitialCard = Card(root, "AdCard", view->interstitialCountdown, view->interstitialClose);
      view->rewardedCard = Card(root, "RewardedAdCard", view->rewardedCountdown, view->rewardedClose);
    }
    // Makes a handler that ignores the ad's details and records a fixed label. The reward event
    // passes an extra argument and so needs a handler of its own.
    auto note = [this](const char* what) { return [this, what](std::string, AdInfo) { events.push_back(what); }; };
    AdMediation::InterstitialEvents().onAdDisplayed.Add(note("displayed"));
    AdMediation::InterstitialEvents().onAdHidden.Add(note("hidden"));
    AdMediation::RewardedEvents().onAdDisplayed.Add(note("rewarded displayed"));
    AdMediation::RewardedEvents().onAdHidden.Add(note("rewarded hidden"));
    AdMediation::RewardedEvents().onAdReceivedReward.Add(
        [this](std::string, AdReward, AdInfo) { events.push_back("reward"); });
  }
  void TearDown() override {
    AdMediation::Reset();
    SceneFixture::TearDown();
  }
  RectTransform* Rect(SceneObject* parent, const std::string& name) {
    SceneObject* o = Make(name, parent);
    // Starts hidden, so an active object later means the view has shown it.
    o->SetActive(false);
    return o->AddComponent<RectTransform>();
  }
  SceneObject* Card(SceneObject* parent, const std::string& name, Ref<Text>& countdown, Ref<Button>& close) {
    SceneObject* card = Make(name, parent);
    card->AddComponent<RectTransform>()->Stretch();
    countdown = Make("Countdown", card)->AddComponent<Text>();
    SceneObject* c = Make("CloseButton", card);
    c->AddComponent<RectTransform>();
    close = c->AddComponent<Button>();
    card->SetActive(false);
    return card;
  }
  // A failed ASSERT leaves only this helper, not the test that called it, so the checks after the
  // call would still run.
  void LoadAndShow(AdFormat f) {
    if (f == AdFormat::Interstitial) {
      AdMediation::LoadInterstitial("inter");
      Step(2);
      ASSERT_TRUE(AdMediation::IsInterstitialReady("inter"));
      AdMediation::ShowInterstitial("inter");
    } else {
      AdMediation::LoadRewardedAd("rewarded");
      Step(2);
      ASSERT_TRUE(AdMediation::IsRewardedAdReady("rewarded"));
      AdMediation::ShowRewardedAd("rewarded");
    }
  }
};

// The countdown lasts 3 s: at 2.9 s the close control is still hidden, at 3.1 s it is there. The
// displayed event has already arrived when the show call returns.
TEST_F(HouseAdViewTest, InterstitialCloseAppearsAfterTheCountdown) {
  LoadAndShow(AdFormat::Interstitial);
  EXPECT_TRUE(view->interstitialCard->activeSelf());
  EXPECT_EQ(events, std::vector<std::string>{"displayed"});
  EXPECT_FALSE(view->interstitialClose->object().activeSelf());
  EXPECT_EQ(view->interstitialCountdown->text, "Close in 3");
  StepSeconds(2.9f);
  EXPECT_FALSE(view->interstitialClose->object().activeSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(view->interstitialClose->object().activeSelf());

  view->OnInterstitialClose();
  EXPECT_FALSE(view->interstitialCard->activeSelf());
  EXPECT_EQ(events.back(), "hidden");
  EXPECT_FALSE(AdMediation::IsInterstitialReady("inter")) << "a shown ad is used up";
}

// Here the countdown is 5 s, checked at 4.9 and 5.1 s.
TEST_F(HouseAdViewTest, RewardedPaysOnlyWhenWatchedToTheEnd) {
  LoadAndShow(AdFormat::Rewarded);
  EXPECT_TRUE(view->rewardedCard->activeSelf());
  view->OnRewardedClose();  // no close control yet: nothing happens
  EXPECT_TRUE(view->rewardedCard->activeSelf());
  StepSeconds(4.9f);
  EXPECT_EQ(events, std::vector<std::string>{"rewarded displayed"});
  StepSeconds(0.2f);
  // The reward is given when the countdown ends, before the card is closed. Closing then adds only
  // the hidden event.
  EXPECT_EQ(events, (std::vector<std::string>{"rewarded displayed", "reward"}));
  EXPECT_TRUE(view->rewardedClose->object().activeSelf());
  view->OnRewardedClose();
  EXPECT_EQ(events.back(), "rewarded hidden");
  EXPECT_FALSE(view->rewardedCard->activeSelf());
}

// The card sets the time scale to 0 and on closing puts back the value it found: 1 in the first
// round, 0 in the second. Its countdown must therefore run on real time, or the close control
// would never appear.
TEST_F(HouseAdViewTest, ACardHoldsTheGameClockUntilClosed) {
  LoadAndShow(AdFormat::Interstitial);
  EXPECT_EQ(Time::timeScale(), 0);
  StepSeconds(3.1f);
  view->OnInterstitialClose();
  EXPECT_EQ(Time::timeScale(), 1);

  // A game already frozen (the pause panel) stays frozen after the ad.
  Time::SetTimeScale(0);
  LoadAndShow(AdFormat::Interstitial);
  StepSeconds(3.1f);
  view->OnInterstitialClose();
  EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(HouseAdViewTest, OneCardAtATime) {
  int displayFailed = 0;
  AdMediation::RewardedEvents().onAdDisplayFailed.Add([&](std::string, AdError, AdInfo) { ++displayFailed; });
  LoadAndShow(AdFormat::Interstitial);
  // The rewarded ad still loads while the interstitial holds the clock, so it is ready when shown
  // and fails only because a card is already up.
  LoadAndShow(AdFormat::Rewarded);
  Step(2);
  EXPECT_EQ(displayFailed, 1);
  EXPECT_FALSE(view->rewardedCard->activeSelf());
}

// An anchor's x runs from 0 at the left to 1 at the right, its y from 0 at the bottom to 1 at the
// top, so TopLeft is (0, 1) and Centered is (0.5, 0.5).
TEST_F(HouseAdViewTest, DisplayAdsStandAtTheirPosition) {
  struct Case {
    AdPosition position;
    Vec2 anchor;
  };
  const Case cases[] = {
      {AdPosition::TopLeft, {0, 1}},        {AdPosition::TopCenter, {0.5f, 1}}, {AdPosition::TopRight, {1, 1}},
      {AdPosition::Centered, {0.5f, 0.5f}}, {AdPosition::BottomLeft, {0, 0}},   {AdPosition::BottomRight, {1, 0}},
  };
  AdMediation::CreateBanner("banner", AdPosition::TopCenter);
  AdMediation::ShowBanner("banner");
  Step(2);
  EXPECT_TRUE(view->banner->object().activeSelf());
  for (const Case& c : cases) {
    // The banner is already on screen and no Step follows, so the move has to reach the view
    // within the call.
    AdMediation::UpdateBannerPosition("banner", c.position);
    EXPECT_EQ(view->banner->anchorMin, c.anchor);
    EXPECT_EQ(view->banner->pivot, c.anchor) << "the ad's own corner sits on the screen's";
  }
  AdMediation::HideBanner("banner");
  EXPECT_FALSE(view->banner->object().activeSelf());
}

}  // namespace
}  // namespace sc
