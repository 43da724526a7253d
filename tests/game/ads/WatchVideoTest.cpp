// The watch-video button: a press plays the rewarded sequence and the reward runs
// once the ad reports it; no ready ad or a button whose scene is gone pays nothing.
#include <gtest/gtest.h>

#include "game/ads/AdsFixture.h"
#include "game/ads/WatchVideo.h"

namespace sc {
namespace {

class WatchVideoTest : public test::AdsFixture {
 protected:
  Button* button = nullptr;
  WatchVideo* watch = nullptr;
  int rewards = 0;

  void SetUp() override {
    AdsFixture::SetUp();
    Build();
    SceneObject* o = Make("WatchVideoButton");
    BuildScope build(scene());
    button = o->AddComponent<Button>();
    watch = o->AddComponent<WatchVideo>();  // no button set: takes its own object's
    watch->RewardFunction.Add([this] { ++rewards; });
  }
  void Press() {
    PointerEventData e;
    button->OnPointerClick(e);
  }
  void EarnReward() { AdMediation::RewardedEvents().onAdReceivedReward.Invoke("rewarded", AdReward{}, AdInfo{}); }
};

TEST_F(WatchVideoTest, PressPlaysTheRewardedSequenceAndTheRewardFollows) {
  Step(3);
  ASSERT_TRUE(ads->isRewaredVideo());
  Press();
  EXPECT_TRUE(ads->_LoadingScreen->activeSelf());
  StepSeconds(4.1f);
  EXPECT_FALSE(ads->_LoadingScreen->activeSelf());
  EXPECT_EQ(rewards, 0) << "only the ad's reward event pays";
  EarnReward();
  EXPECT_EQ(rewards, 1);
}

TEST_F(WatchVideoTest, NoReadyAdDoesNothing) {
  Application::SetOffline(true);
  Step(3);
  Press();
  EXPECT_FALSE(ads->_LoadingScreen->activeSelf());
  StepSeconds(5);
  EarnReward();
  EXPECT_EQ(rewards, 0);
}

TEST_F(WatchVideoTest, NoRewardForAButtonThatIsGone) {
  Step(3);
  Press();
  StepSeconds(4.1f);
  Destroy(&watch->object());
  Step();
  EarnReward();
  EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace sc
