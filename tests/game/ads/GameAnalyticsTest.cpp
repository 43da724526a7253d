// Event names: mode tag + action + level, every event naming the mode the level
// dispatch plays (a positive tank flag, then driving, then anti-aircraft).
#include <gtest/gtest.h>

#include "game/ads/GameAnalytics.h"
#include "game/core/PrefKeys.h"
#include "kits/analytics/Analytics.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class GameAnalyticsTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Analytics::Reset();
  }
  void Flags(int jeep, int tank, int aa) {
    Prefs::SetInt(keys::IsJeepLevel, jeep);
    Prefs::SetInt(keys::IsTankLevel, tank);
    Prefs::SetInt(keys::IsAALevel, aa);
    Prefs::SetInt(keys::selectedJeepLevel, 3);
    Prefs::SetInt(keys::selectedTankLevel, 7);
    Prefs::SetInt(keys::selectedAALevel, 2);
  }
};

TEST_F(GameAnalyticsTest, Names) {
  struct Case {
    const char* name;
    int jeep, tank, aa;
    const char* action;
    const char* inGame;
    const char* started;
  };
  const Case cases[] = {
      {"driving", 1, 0, 0, "WinLevel", "Mode1WinLevel3", "Mode1StartedLevel3"},
      {"tank", 0, 1, 0, "FailLevel", "Mode2FailLevel7", "Mode2StartedLevel7"},
      {"anti-aircraft", 0, 0, 1, "PauseLevel", "Mode3PauseLevel2", "Mode3StartedLevel2"},
      // Both flags: the tank level is played, so every event speaks of it.
      {"driving and tank", 1, 1, 0, "WinLevel", "Mode2WinLevel7", "Mode2StartedLevel7"},
      // A damaged negative tank flag plays the driving level, and says so.
      {"tank -1 and driving", 1, -1, 0, "NextLevel", "Mode1NextLevel3", "Mode1StartedLevel3"},
      {"tank and anti-aircraft", 0, 1, 1, "ResumeLevel", "Mode2ResumeLevel7", "Mode2StartedLevel7"},
      {"no mode", 0, 0, 0, "PauseLevel", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Analytics::Reset();
    Flags(c.jeep, c.tank, c.aa);
    EXPECT_EQ(GameAnalytics::CustomAnalytic(c.action), c.inGame);
    EXPECT_EQ(GameAnalytics::StartedLevel(), c.started);
    std::vector<std::string> sent;
    if (*c.inGame) sent.push_back(c.inGame);
    if (*c.started) sent.push_back(c.started);
    EXPECT_EQ(Analytics::RecentEvents(), sent) << "with no mode nothing is sent";
  }
}

TEST_F(GameAnalyticsTest, LevelNumberWithoutLeadingZerosAndMissingKeysAsZero) {
  Prefs::SetInt(keys::IsAALevel, 1);
  EXPECT_EQ(GameAnalytics::InGameEventName("NextLevel"), "Mode3NextLevel0");
  Prefs::SetInt(keys::selectedAALevel, 5);
  EXPECT_EQ(GameAnalytics::InGameEventName("NextLevel"), "Mode3NextLevel5");
  GameAnalytics::CustomAnalytics("AnythingAsIs");
  EXPECT_EQ(Analytics::RecentEvents().back(), "AnythingAsIs");
}

}  // namespace
}  // namespace sc
