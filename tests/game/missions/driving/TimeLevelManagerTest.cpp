// The standalone countdown shows one decimal, logs "Level Failed" once when it runs
// out and keeps counting below zero.
#include <gtest/gtest.h>

#include "game/missions/driving/TimeLevelManager.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class TimeLevelManagerTest : public test::SceneFixture {};

TEST_F(TimeLevelManagerTest, CountsWithOneDecimalAndFailsOnce) {
  TimeLevelManager* t;
  {
    BuildScope scope(scene());
    t = Make("Countdown")->AddComponent<TimeLevelManager>();
    t->thisLevelTime = 1.0f;
    t->timeRemainingText = Make("Text")->AddComponent<Text>();
  }
  Step(30, 0.02f);
  EXPECT_EQ(t->timeRemainingText->text, "0.4");
  EXPECT_FALSE(t->levelFailed);
  Step(40, 0.02f);
  EXPECT_TRUE(t->levelFailed);
  EXPECT_EQ(t->timeRemainingText->text, "-0.4");
  int failures = 0;
  for (const auto& line : Log::Lines()) failures += line.find("Level Failed") != std::string::npos;
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace sc
