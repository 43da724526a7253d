// The interstitial after a panel opens: buttons held 7 s online with the overlay
// from 3 s to 7 s, 3 s offline without it, the hook at the end, real-time waits.
#include <gtest/gtest.h>

#include "game/ads/AdsFixture.h"
#include "game/ads/InterstitalAdsLevelWin.h"

namespace sc {
namespace {

class InterstitalAdsLevelWinTest : public test::AdsFixture {
 protected:
  SceneObject* panel = nullptr;
  InterstitalAdsLevelWin* placement = nullptr;
  Button* next = nullptr;
  Button* restart = nullptr;
  int hookRuns = 0;
  int interstitialsShown = 0;

  void SetUp() override {
    AdsFixture::SetUp();
    Build();
    Step(3);  // the controller is up and its ads are loaded (online)
    AdMediation::InterstitialEvents().onAdDisplayFailed.Add([this](std::string, AdError, AdInfo) {
      ++interstitialsShown;  // no house-ad view here: a shown ad reports a display failure
    });
    panel = Make("ClearPanel");
    panel->SetActive(false);
    BuildScope build(scene());
    next = Make("NextButton", panel)->AddComponent<Button>();
    restart = Make("RestartButton", panel)->AddComponent<Button>();
    placement = panel->AddComponent<InterstitalAdsLevelWin>();
    placement->btns = {next, restart, nullptr};  // an empty entry is skipped
    placement->nativeadsload.Add([this] { ++hookRuns; });
  }
  bool Held() { return !next->interactable && !restart->interactable; }
  bool Released() { return next->interactable && restart->interactable; }
  bool Overlay() { return ads->_LoadingScreen->activeSelf(); }
};

TEST_F(InterstitalAdsLevelWinTest, OnlineHoldsTheButtonsSevenSeconds) {
  Time::SetTimeScale(0);  // a frozen game (fail panel): the waits are real time
  panel->SetActive(true);
  EXPECT_TRUE(Held());
  EXPECT_FALSE(Overlay());
  StepSeconds(2.9f);
  EXPECT_FALSE(Overlay());
  StepSeconds(0.2f);
  EXPECT_TRUE(Overlay()) << "overlay from 3 s";
  StepSeconds(1.8f);
  EXPECT_EQ(interstitialsShown, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(interstitialsShown, 1) << "asked for at 5 s";
  StepSeconds(1.8f);
  EXPECT_TRUE(Overlay());
  EXPECT_TRUE(Held());
  EXPECT_EQ(hookRuns, 0);
  StepSeconds(0.2f);
  EXPECT_FALSE(Overlay()) << "overlay off at 7 s";
  EXPECT_TRUE(Released());
  EXPECT_EQ(hookRuns, 1);
}

TEST_F(InterstitalAdsLevelWinTest, OfflineReleasesAfterThreeSecondsWithoutOverlay) {
  Application::SetOffline(true);
  panel->SetActive(true);
  StepSeconds(2.9f);
  EXPECT_TRUE(Held());
  StepSeconds(0.2f);
  EXPECT_TRUE(Released());
  EXPECT_FALSE(Overlay());
  EXPECT_EQ(hookRuns, 1);
  EXPECT_EQ(interstitialsShown, 0);
}

TEST_F(InterstitalAdsLevelWinTest, NoAdLoadedStillShowsTheOverlayFourSeconds) {
  AdMediation::ScriptLoadFailures(AdFormat::Interstitial, 100);
  ads->ShowInterstitial();  // uses up the loaded ad; the reloads now fail
  Step(2);
  interstitialsShown = 0;
  panel->SetActive(true);
  StepSeconds(3.1f);
  EXPECT_TRUE(Overlay());
  StepSeconds(3.8f);
  EXPECT_TRUE(Overlay());
  StepSeconds(0.2f);
  EXPECT_FALSE(Overlay());
  EXPECT_EQ(interstitialsShown, 0) << "nothing ready: nothing asked for";
  EXPECT_EQ(hookRuns, 1);
}

TEST_F(InterstitalAdsLevelWinTest, EveryEnableRunsItAgainAndClosingStopsIt) {
  panel->SetActive(true);
  StepSeconds(4);
  panel->SetActive(false);  // closed with the overlay up
  StepSeconds(5);
  EXPECT_TRUE(Held()) << "the buttons stay as the sequence left them";
  EXPECT_TRUE(Overlay()) << "and so does the overlay";
  EXPECT_EQ(hookRuns, 0);

  ads->_LoadingScreen->SetActive(false);
  panel->SetActive(true);
  StepSeconds(7.1f);
  EXPECT_TRUE(Released());
  EXPECT_EQ(hookRuns, 1);

  placement->CompletAdsWin();
  EXPECT_TRUE(Held());
  StepSeconds(7.1f);
  EXPECT_EQ(hookRuns, 2);
}

}  // namespace
}  // namespace sc
