// The best time of each driving level: the first finish is the record, a faster
// one replaces it, a slower one leaves it; a damaged stored value is no record and
// the next finish replaces it; nonsense runs and levels store nothing.
#include <gtest/gtest.h>

#include <limits>

#include "engine/prefs/Prefs.h"
#include "game/core/BestTimes.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Records runs through BestTimes and compares the returned outcome with what the preference store
// then holds. The store is the only state, under one key per level, so cases in one test build on
// each other unless they clear it.
class BestTimesTest : public test::SceneFixture {};

TEST_F(BestTimesTest, FirstBetterAndWorseRuns) {
  struct Case {
    const char* what;
    float run;
    bool newBest;
    float storedAfter;
  } cases[] = {
      {"first finish is the record", 95.5f, true, 95.5f},
      {"a slower run leaves it", 101.0f, false, 95.5f},
      {"the same time is not a new best", 95.5f, false, 95.5f},
      {"a faster run replaces it", 88.2f, true, 88.2f},
  };
  // The order matters: each run meets the record left by the one before, so 101.0 and the second
  // 95.5 are judged against 95.5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BestTimes::Outcome out = BestTimes::Record(3, c.run);
    EXPECT_TRUE(out.recorded);
    EXPECT_EQ(out.newBest, c.newBest);
    // The default of -1 cannot be a record, so a missing key fails the comparison.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("BestJeepTime3", -1), c.storedAfter);
    ASSERT_TRUE(out.best.has_value());
    EXPECT_FLOAT_EQ(*out.best, c.storedAfter);
  }
  EXPECT_FALSE(Prefs::HasKey("BestJeepTime4")) << "each level keeps its own record";
  EXPECT_FALSE(BestTimes::Get(4).has_value());
}

TEST_F(BestTimesTest, ADamagedValueIsNoRecordAndIsReplaced) {
  struct Case {
    const char* what;
    void (*store)();
  } cases[] = {
      {"not a number", [] { Prefs::SetFloat("BestJeepTime5", std::numeric_limits<float>::quiet_NaN()); }},
      {"infinite", [] { Prefs::SetFloat("BestJeepTime5", std::numeric_limits<float>::infinity()); }},
      {"negative", [] { Prefs::SetFloat("BestJeepTime5", -3); }},
      {"zero", [] { Prefs::SetFloat("BestJeepTime5", 0); }},
      {"longer than an hour", [] { Prefs::SetFloat("BestJeepTime5", 1e9f); }},
      {"stored as text", [] { Prefs::SetString("BestJeepTime5", "fast"); }},
      {"stored as an int", [] { Prefs::SetInt("BestJeepTime5", 12); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, the 120 recorded by the previous case would be the existing best.
    Prefs::DeleteAll();
    c.store();
    EXPECT_FALSE(BestTimes::Get(5).has_value());
    // The stored int 12 would beat 120 if it were read as a time, so a new best proves it was
    // ignored.
    BestTimes::Outcome out = BestTimes::Record(5, 120);
    EXPECT_TRUE(out.newBest);
    EXPECT_FALSE(out.previous.has_value());
    EXPECT_FLOAT_EQ(Prefs::GetFloat("BestJeepTime5", -1), 120);
  }
}

TEST_F(BestTimesTest, NonsenseRunsAndLevelsStoreNothing) {
  Prefs::SetFloat("BestJeepTime2", 80);
  // 7200 s is two hours, beyond the one-hour bound that also applies to stored values.
  for (float run : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), 7200.0f}) {
    BestTimes::Outcome out = BestTimes::Record(2, run);
    EXPECT_FALSE(out.recorded) << run;
    EXPECT_FALSE(out.newBest) << run;
  }
  EXPECT_FLOAT_EQ(Prefs::GetFloat("BestJeepTime2"), 80);
  // Levels run from 1 to 10, so 0 and 11 are the nearest invalid numbers.
  for (int level : {0, 11, -1}) {
    EXPECT_FALSE(BestTimes::Record(level, 60).recorded) << level;
    EXPECT_FALSE(Prefs::HasKey(BestTimes::Key(level))) << level;
  }
}

TEST_F(BestTimesTest, FormatShowsMinutesSecondsAndTenths) {
  // 83.44 s is one minute and 23.44 s, shown to the nearest tenth.
  EXPECT_EQ(BestTimes::Format(83.44f), "1:23.4");
  EXPECT_EQ(BestTimes::Format(59.96f), "1:00.0") << "rounding carries into the minutes";
  EXPECT_EQ(BestTimes::Format(5.0f), "0:05.0");
  EXPECT_EQ(BestTimes::Format(-1.0f), "0:00.0");
}

}  // namespace
}  // namespace sc
