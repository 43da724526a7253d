// The ad controller: the capped back-off shared by both full-screen ads, the
// banner and medium-rectangle position rules, the overlay texts, the rewarded
// sequence, the device exclusion, and one controller per run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "game/ads/AdsController.h"
#include "game/ads/AdsFixture.h"

namespace sc {
namespace {

class AdsControllerTest : public test::AdsFixture {
 protected:
  // Game-time gaps between consecutive load requests of one format.
  std::vector<float> Gaps(AdFormat f) {
    std::vector<float> times, gaps;
    for (auto& r : AdMediation::LoadRequests())
      if (r.format == f) times.push_back(r.gameTime);
    for (size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
  }
  static constexpr float kFrame = 0.05f;
  // A retry gap is the delay plus the frame that delivers the failure and at most
  // one frame of rounding.
  static void ExpectGap(float gap, float delay) {
    EXPECT_GE(gap, delay - 1e-3f);
    EXPECT_LE(gap, delay + 3 * kFrame);
  }
};

TEST_F(AdsControllerTest, RetryDelaysDoubleUpToSixtyFourSeconds) {
  const int expected[] = {1, 2, 4, 8, 16, 32, 64, 64, 64, 64};
  for (int attempt = 0; attempt < 10; ++attempt) EXPECT_EQ(AdsController::RetryDelay(attempt), expected[attempt]);
}

TEST_F(AdsControllerTest, FailedInterstitialLoadsBackOffAndASuccessResets) {
  Build();
  Step(3, kFrame);  // both ads filled: the rewarded one stays ready and quiet
  AdMediation::ScriptLoadFailures(AdFormat::Interstitial, 7);
  // Showing with nothing to draw on fails to display, and the next load starts.
  ads->ShowInterstitial();
  Step(4000, kFrame);  // 200 s: seven failures, then a load that fills
  std::vector<float> gaps = Gaps(AdFormat::Interstitial);
  const float delays[] = {2, 4, 8, 16, 32, 64, 64};
  ASSERT_EQ(gaps.size(), 8u);  // the first gap is the reload after the show
  for (size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    ExpectGap(gaps[i + 1], delays[i]);
  }
  ASSERT_TRUE(AdMediation::IsInterstitialReady("inter"));
  EXPECT_EQ(ads->retryAttempt, 0);

  // After the fill, the next failure waits 2 s again.
  AdMediation::ScriptLoadFailures(AdFormat::Interstitial, 1);
  ads->ShowInterstitial();
  Step(200, kFrame);
  gaps = Gaps(AdFormat::Interstitial);
  ASSERT_EQ(gaps.size(), 10u);
  ExpectGap(gaps[9], 2);
}

TEST_F(AdsControllerTest, TheCounterIsSharedByBothAdTypes) {
  // Both loads fail in the same frame, the interstitial first: 2 s for it, 4 s for
  // the rewarded ad.
  AdMediation::ScriptLoadFailures(AdFormat::Interstitial, 1);
  AdMediation::ScriptLoadFailures(AdFormat::Rewarded, 1);
  Build();
  Step(120, kFrame);
  ASSERT_EQ(Gaps(AdFormat::Interstitial).size(), 1u);
  ASSERT_EQ(Gaps(AdFormat::Rewarded).size(), 1u);
  ExpectGap(Gaps(AdFormat::Interstitial)[0], 2);
  ExpectGap(Gaps(AdFormat::Rewarded)[0], 4);
}

TEST_F(AdsControllerTest, ASuccessOfEitherTypeResetsTheCounter) {
  AdMediation::ScriptLoadFailures(AdFormat::Interstitial, 2);
  Build();
  Step(200, kFrame);
  // The rewarded ad filled between the two interstitial failures.
  auto gaps = Gaps(AdFormat::Interstitial);
  ASSERT_EQ(gaps.size(), 2u);
  ExpectGap(gaps[0], 2);
  ExpectGap(gaps[1], 2);
}

TEST_F(AdsControllerTest, RetriesWaitOnTheGameClock) {
  AdMediation::ScriptLoadFailures(AdFormat::Interstitial, 1);
  Build();
  Step(2, kFrame);  // start, then the failure
  Time::SetTimeScale(0);
  Step(200, kFrame);
  EXPECT_TRUE(Gaps(AdFormat::Interstitial).empty()) << "a frozen game holds the retry";
  Time::SetTimeScale(1);
  Step(60, kFrame);
  EXPECT_EQ(Gaps(AdFormat::Interstitial).size(), 1u);
}

TEST_F(AdsControllerTest, OfflineNothingLoadsAndRetriesGoOn) {
  Application::SetOffline(true);
  Build();
  Step(400, kFrame);  // 20 s
  EXPECT_FALSE(ads->IsInternetAvailable());
  EXPECT_FALSE(ads->isRewaredVideo());
  EXPECT_GE(Gaps(AdFormat::Interstitial).size(), 2u);
  EXPECT_GT(ads->retryAttempt, 0);
}

TEST_F(AdsControllerTest, BannerPositionRules) {
  struct Case {
    BannerPosition position;
    const char* space;  // the placeholder shown, or null for "unchanged"
    BannerPosition stored;
  };
  const Case cases[] = {
      {BannerPosition::TopRight, "BannerRightSpace", BannerPosition::TopRight},
      {BannerPosition::TopCenter, "BannerCenterSpace", BannerPosition::TopCenter},
      {BannerPosition::TopLeft, "BannerLeftSpace", BannerPosition::TopLeft},
      {BannerPosition::Centered, nullptr, BannerPosition::TopLeft},
      {BannerPosition::BottomCenter, nullptr, BannerPosition::TopLeft},
  };
  Build();
  Step(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.position));
    bool before[3] = {Active("BannerLeftSpace"), Active("BannerCenterSpace"), Active("BannerRightSpace")};
    ads->ShowBanner(c.position);
    EXPECT_EQ(ads->_BannerPostions, c.stored);
    if (c.space) {
      for (const char* name : {"BannerLeftSpace", "BannerCenterSpace", "BannerRightSpace"})
        EXPECT_EQ(Active(name), std::string(name) == c.space) << name;
    } else {
      EXPECT_EQ(Active("BannerLeftSpace"), before[0]);
      EXPECT_EQ(Active("BannerCenterSpace"), before[1]);
      EXPECT_EQ(Active("BannerRightSpace"), before[2]);
    }
    EXPECT_TRUE(AdMediation::bannerVisible()) << "the banner shows at any position";
  }
  ads->HideBanner();
  EXPECT_FALSE(AdMediation::bannerVisible());
  EXPECT_FALSE(Active("BannerLeftSpace"));
}

TEST_F(AdsControllerTest, MediumRectangleReplacesTheBannerAndGivesItBack) {
  Build();
  Step(3);
  ads->ShowBanner(BannerPosition::TopRight);
  ads->ShowBannerNative(AdViewPosition::BottomRight);
  EXPECT_TRUE(AdMediation::mrecVisible());
  EXPECT_FALSE(AdMediation::bannerVisible());
  EXPECT_TRUE(Active("NativeRightSpace"));
  EXPECT_FALSE(Active("NativeLeftSpace"));
  EXPECT_FALSE(Active("BannerRightSpace"));

  ads->ShowBannerNative(AdViewPosition::BottomLeft);
  EXPECT_TRUE(Active("NativeLeftSpace"));
  EXPECT_FALSE(Active("NativeRightSpace"));

  ads->HideBannerNative();
  EXPECT_FALSE(AdMediation::mrecVisible());
  EXPECT_FALSE(Active("NativeLeftSpace"));
  EXPECT_TRUE(AdMediation::bannerVisible()) << "the banner is back";
  EXPECT_EQ(ads->_BannerPostions, BannerPosition::TopRight) << "at its last top position";
  EXPECT_TRUE(Active("BannerRightSpace"));
}

TEST_F(AdsControllerTest, UsedBeforeItsFirstFrameItStartsThenAndOnce) {
  Build();  // spawned and asked at once, as the menu does on a run that starts there
  ads->ShowBanner(BannerPosition::TopRight);
  Step(3);
  EXPECT_TRUE(AdMediation::bannerVisible()) << "the request was not lost";
  EXPECT_TRUE(Active("BannerRightSpace"));
  int interstitialLoads = 0;
  for (auto& r : AdMediation::LoadRequests()) interstitialLoads += r.format == AdFormat::Interstitial;
  EXPECT_EQ(interstitialLoads, 1) << "set up once, not again at the first frame";
}

TEST_F(AdsControllerTest, KitErrorsOnlyLog) {
  Build();
  Step(3);
  AdMediation::Reset();  // the kit has lost its state: every call throws
  ads->ShowBanner(BannerPosition::TopLeft);
  ads->HideBannerNative();
  ads->LoadInterstitial();
  EXPECT_TRUE(Log::Contains("not initialized"));
  EXPECT_EQ(ads->_BannerPostions, BannerPosition::TopLeft);
}

TEST_F(AdsControllerTest, OverlayTexts) {
  Build();
  ads->ActiveUnActiveLoadingScreen(true);
  EXPECT_TRUE(ads->_LoadingScreen->activeSelf());
  EXPECT_EQ(overlayText->text, "Rewarded Video Loading Please Wait 3 Sec...");
  ads->ActiveUnActiveLoadingScreen(false);
  EXPECT_FALSE(ads->_LoadingScreen->activeSelf());
  EXPECT_EQ(overlayText->text, "Advertisement Loading ......");

  // An overlay without a text child only switches.
  Destroy(&overlayText->object());
  Step();
  ads->ActiveUnActiveLoadingScreen(true);
  EXPECT_TRUE(ads->_LoadingScreen->activeSelf());
}

TEST_F(AdsControllerTest, RewardedSequenceWithAReadyAd) {
  Build();
  Step(3);
  ASSERT_TRUE(ads->isRewaredVideo());
  int rewards = 0;
  int displayed = 0;
  AdMediation::RewardedEvents().onAdDisplayFailed.Add([&](std::string, AdError, AdInfo) { ++displayed; });
  Hook<> reward;
  reward.Add([&] { ++rewards; });
  ads->WatchVideoFunc(reward);
  EXPECT_TRUE(ads->_LoadingScreen->activeSelf());
  EXPECT_EQ(overlayText->text, AdsController::kRewardedLoadingText);
  Time::SetTimeScale(0);  // real-time waits: runs on a frozen game too
  StepSeconds(2.9f);
  EXPECT_EQ(displayed, 0) << "not asked for before 3 s";
  StepSeconds(0.2f);
  EXPECT_EQ(displayed, 1) << "asked for at 3 s (nothing draws it here)";
  StepSeconds(0.8f);
  EXPECT_TRUE(ads->_LoadingScreen->activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(ads->_LoadingScreen->activeSelf());
  EXPECT_EQ(overlayText->text, AdsController::kAdLoadingText);

  // The reward arrives through the kit's event and runs the stored hook.
  EXPECT_EQ(rewards, 0);
  AdMediation::RewardedEvents().onAdReceivedReward.Invoke("rewarded", AdReward{"coins", 1}, AdInfo{});
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(Log::Contains("The rewarded ad displayed and the user should receive the reward"));
}

TEST_F(AdsControllerTest, RewardedSequenceWithoutAReadyAdDoesNothing) {
  Application::SetOffline(true);
  Build();
  Step(3);
  int rewards = 0;
  Hook<> reward;
  reward.Add([&] { ++rewards; });
  ads->WatchVideoFunc(reward);
  EXPECT_FALSE(ads->_LoadingScreen->activeSelf());
  StepSeconds(5);
  EXPECT_FALSE(ads->_LoadingScreen->activeSelf());
  AdMediation::RewardedEvents().onAdReceivedReward.Invoke("rewarded", AdReward{}, AdInfo{});
  EXPECT_EQ(rewards, 0) << "the hook was never stored";
}

TEST_F(AdsControllerTest, DeviceExclusion) {
  struct Case {
    const char* name;
    bool testAd;
    std::string sceneApi;
    int platformApi;
    const char* model;
    int memory;
    bool included;
  };
  const Case cases[] = {
      {"listed model on 27", false, "", 27, "Slow Phone", 4096, false},
      {"listed model on 28", false, "", 28, "Slow Phone", 4096, true},
      {"low memory on 27", false, "", 27, "Test Phone", 512, false},
      {"low memory on 29", false, "", 29, "Test Phone", 512, true},
      {"desktop", false, "", 0, "Test Phone", 4096, true},
      {"test ad keeps the scene level", true, "27", 30, "Slow Phone", 4096, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (ads) {
      Destroy(&ads->object());
      Step();
    }
    SystemInfo::Override(c.model, c.memory, c.platformApi);
    Build();
    ads->TestAD = c.testAd;
    ads->_API_Level = c.sceneApi;
    ads->ExculdeDevicesList = {"Slow Phone", "Old Tablet"};
    Step();
    EXPECT_EQ(ads->DeviceModel, c.model);
    if (!c.testAd) {
      EXPECT_EQ(ads->_API_Level, std::to_string(c.platformApi));
    }
    EXPECT_EQ(ads->DeviceInculdeExculde_Flag, c.included);
  }
}

TEST_F(AdsControllerTest, OneControllerPerRun) {
  EXPECT_EQ(AdsController::Instance(), nullptr) << "no controller, no template";

  int built = 0;
  Templates::Register("AdsController", [&](Scene& s) {
    ++built;
    SceneObject* o = s.CreateObject("AdsController");
    o->AddComponent<AdsController>();
    return o;
  });
  AdsController* first = AdsController::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(AdsController::Instance(), first);
  EXPECT_EQ(&first->object().scene(), &Engine::PersistentScene()) << "kept across scene loads";

  // A scene that carries its own copy: the copy goes away.
  Ref<SceneObject> copy = Make("AdsController (copy)");
  copy->AddComponent<AdsController>();
  Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(AdsController::Instance(), first);

  Destroy(&first->object());
  Step();
  EXPECT_EQ(AdsController::_instance, nullptr);
  ASSERT_NE(AdsController::Instance(), nullptr);
  EXPECT_EQ(built, 2) << "spawned again on the next use";
}

}  // namespace
}  // namespace sc
