// The pause button's ad placement: offline the pause panel shows in the same frame;
// online the overlay stands for 4 s of real time around the interstitial, and the
// panel follows, while the game itself is frozen.
#include <gtest/gtest.h>

#include "game/ads/AdsFixture.h"
#include "game/core/PrefKeys.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/analytics/Analytics.h"

namespace sc {
namespace {

class PauseInterstitialTest : public test::AdsFixture {
 protected:
  InGameUIManager* ui = nullptr;
  int interstitialsAsked = 0;

  void SetUp() override {
    AdsFixture::SetUp();
    Analytics::Reset();
    Prefs::SetInt(keys::IsJeepLevel, 1);
    Prefs::SetInt(keys::selectedJeepLevel, 3);
    Build();
    {
      BuildScope build(scene());
      ui = Make("InGameUIManager")->AddComponent<InGameUIManager>();
      ui->pausePanel = Hidden(nullptr, "PausePanel");
      ui->allPanels = {ui->pausePanel};
    }
    Step(3);  // everything started; the ads have filled
    AdMediation::InterstitialEvents().onAdDisplayFailed.Add(
        [this](const std::string&, const AdError&, const AdInfo&) { ++interstitialsAsked; });
  }
  void TearDown() override {
    Analytics::Reset();
    AdsFixture::TearDown();
  }
  bool PanelShown() { return ui->pausePanel->activeSelf(); }
};

TEST_F(PauseInterstitialTest, OfflineThePanelShowsAtOnce) {
  Application::SetOffline(true);
  ui->OnPauseButton();
  EXPECT_TRUE(PanelShown());
  EXPECT_FALSE(ads->_LoadingScreen->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_EQ(Analytics::RecentEvents().back(), "Mode1PauseLevel3");
}

TEST_F(PauseInterstitialTest, OnlineThePanelFollowsTheInterstitial) {
  ui->OnPauseButton();
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(ads->_LoadingScreen->activeSelf());
  StepSeconds(2.1f);  // real time: the frozen game does not hold it
  EXPECT_EQ(interstitialsAsked, 1);
  StepSeconds(1.8f);
  EXPECT_FALSE(PanelShown());
  StepSeconds(0.2f);
  EXPECT_TRUE(PanelShown());
  EXPECT_FALSE(ads->_LoadingScreen->activeSelf());
}

}  // namespace
}  // namespace sc
