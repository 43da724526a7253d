// The ad-mediation stand-in: loads fail offline and as scripted, succeed after the
// load delay otherwise; events come from a later frame; misuse throws; banners are
// drawn only once loaded and asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "kits/ads/AdMediation.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Loads and shows ads through the static AdMediation interface and records the interstitial events
// as text in the order they arrive. Results are delivered by later frames, so each request is
// followed by Step or StepSeconds before its events are checked. The kit's state is static, which
// is why Begin resets it and registers the handlers anew, and why TearDown resets it again. No ad
// view exists here, so an interstitial can load but not be displayed.
class AdMediationTest : public test::SceneFixture {
 protected:
  std::vector<std::string> seen;
  void SetUp() override {
    SceneFixture::SetUp();
    Begin();
  }
  // A fresh kit with the test's handlers.
  void Begin() {
    seen.clear();
    // Begin runs in SetUp and again for each load case. The reset drops the handlers added before,
    // which would otherwise record every event twice.
    AdMediation::Reset();
    Application::SetOffline(false);
    // The tests are timed around this half second: a 0.4 s wait ends before the load does, a 0.6 s
    // wait after it.
    AdMediation::SetLoadDelay(0.5f);
    AdMediation::SetSdkKey("test-key");
    AdMediation::InitializeSdk();
    auto& ev = AdMediation::InterstitialEvents();
    ev.onAdLoaded.Add([this](std::string id, AdInfo) { seen.push_back("loaded " + id); });
    ev.onAdLoadFailed.Add([this](std::string id, AdError e) { seen.push_back("failed " + id + " " + e.message); });
    ev.onAdDisplayFailed.Add([this](std::string id, AdError, AdInfo) { seen.push_back("display failed " + id); });
  }
  void TearDown() override {
    AdMediation::Reset();
    // The offline switch belongs to Application, so resetting the ad kit alone is not relied on to
    // clear it.
    Application::SetOffline(false);
    SceneFixture::TearDown();
  }
};

TEST_F(AdMediationTest, LoadOutcomes) {
  struct Case {
    const char* name;
    bool offline;
    int scriptedFailures;
    std::string id;
    std::vector<std::string> expected;  // outcomes of three loads in a row
  };
  const Case cases[] = {
      {"online", false, 0, "inter", {"loaded inter"}},
      {"offline", true, 0, "inter", {"failed inter no network connection"}},
      {"empty id", false, 0, "", {"failed  empty ad unit id"}},
      {"two scripted failures", false, 2, "inter", {"failed inter no fill", "failed inter no fill", "loaded inter"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin();
    Application::SetOffline(c.offline);
    AdMediation::ScriptLoadFailures(AdFormat::Interstitial, c.scriptedFailures);
    // Runs one load per listed outcome, so only the scripted case makes three. Its first two loads
    // use up the scripted failures and the third one succeeds.
    for (size_t i = 0; i < c.expected.size(); ++i) {
      AdMediation::LoadInterstitial(c.id);
      StepSeconds(0.6f);
    }
    EXPECT_EQ(seen, c.expected);
    // rfind with position 0 tests for a prefix. An ad must be ready exactly when the last outcome
    // was a successful load.
    EXPECT_EQ(AdMediation::IsInterstitialReady(c.id), c.expected.back().rfind("loaded", 0) == 0);
  }
}

TEST_F(AdMediationTest, LoadCompletesAfterTheDelayOnALaterFrame) {
  AdMediation::LoadInterstitial("inter");
  EXPECT_TRUE(seen.empty()) << "never from inside the call";
  StepSeconds(0.4f);
  EXPECT_TRUE(seen.empty());
  EXPECT_FALSE(AdMediation::IsInterstitialReady("inter"));
  StepSeconds(0.2f);
  EXPECT_EQ(seen, std::vector<std::string>{"loaded inter"});

  // Asking again while one is ready loads nothing more.
  AdMediation::LoadInterstitial("inter");
  StepSeconds(1);
  EXPECT_EQ(seen.size(), 1u);
  // Still one entry, so the second call was not even recorded as a request.
  EXPECT_EQ(AdMediation::LoadRequests().size(), 1u);
}

// With the game clock stopped, a delay counted in scaled time would never run out. This lets ads
// load while the game is paused.
TEST_F(AdMediationTest, TheLoadDelayIsRealTime) {
  Time::SetTimeScale(0);
  AdMediation::LoadInterstitial("inter");
  StepSeconds(0.6f);
  EXPECT_EQ(seen, std::vector<std::string>{"loaded inter"});
}

// Covers two separate causes with the same event: first no ad is loaded at all, then one is ready
// but no view is there to draw it.
TEST_F(AdMediationTest, ShowingWithoutAViewOrAReadyAdFailsToDisplay) {
  AdMediation::ShowInterstitial("inter");
  Step(2);
  EXPECT_EQ(seen, std::vector<std::string>{"display failed inter"});

  AdMediation::LoadInterstitial("inter");
  StepSeconds(0.6f);
  AdMediation::ShowInterstitial("inter");  // ready, but nothing draws it
  Step(2);
  EXPECT_EQ(seen.back(), "display failed inter");
  EXPECT_FALSE(AdMediation::IsInterstitialReady("inter")) << "the attempt used the ad up";
}

TEST_F(AdMediationTest, MisuseThrows) {
  EXPECT_THROW(AdMediation::ShowBanner("never-created"), AdSdkError);
  // Undoes the initialization from SetUp, so the calls below reach a kit that has not been
  // started.
  AdMediation::Reset();
  EXPECT_THROW(AdMediation::LoadInterstitial("inter"), AdSdkError) << "before initialize";
  EXPECT_THROW(AdMediation::CreateBanner("b", AdPosition::TopLeft), AdSdkError);
}

TEST_F(AdMediationTest, BannerIsVisibleOnlyOnceLoadedAndShown) {
  int loaded = 0, failed = 0;
  AdMediation::BannerEvents().onAdLoaded.Add([&](std::string, AdInfo) { ++loaded; });
  AdMediation::BannerEvents().onAdLoadFailed.Add([&](std::string, AdError) { ++failed; });
  AdMediation::CreateBanner("banner", AdPosition::TopLeft);
  // Asked for while the load is still running. The request is remembered, and the banner appears
  // on its own once loaded, with no second call.
  AdMediation::ShowBanner("banner");
  EXPECT_FALSE(AdMediation::bannerVisible()) << "still loading";
  StepSeconds(0.6f);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(AdMediation::bannerVisible());
  AdMediation::HideBanner("banner");
  EXPECT_FALSE(AdMediation::bannerVisible());

  // Only loads started from here on fail. The medium rectangle must not raise the banner's failure
  // event, so the counter stays at 0.
  Application::SetOffline(true);
  AdMediation::CreateMRec("mrec", AdPosition::BottomLeft);
  AdMediation::ShowMRec("mrec");
  StepSeconds(0.6f);
  EXPECT_EQ(failed, 0) << "the medium rectangle has its own events";
  EXPECT_FALSE(AdMediation::mrecVisible()) << "offline nothing loads";
}

}  // namespace
}  // namespace sc
