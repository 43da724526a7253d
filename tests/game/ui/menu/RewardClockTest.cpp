// The claim time's round-trip text: seven fractional digits and the offset, read
// back to the same tick; anything malformed is refused rather than half-read.
#include <gtest/gtest.h>

#include "game/ui/menu/RewardClock.h"

namespace sc {
namespace {

// Checks the text form of a claim time in both directions, along with the clock that supplies it.
// Formatting writes the local wall clock and its offset, and parsing must return an equal time or
// nothing at all. Times with different offsets are compared by the instant they stand for. The
// clock's source is replaceable and outlives a test, so a test that sets one clears it again with
// nullptr.
TEST(RewardClockTest, FormatsLocalWallClockWithSevenDigitsAndOffset) {
  struct Case {
    DateTime t;
    const char* text;
  } cases[] = {
      {DateTime::FromLocal(2024, 3, 9, 14, 5, 7, 1234567, 60), "2024-03-09T14:05:07.1234567+01:00"},
      {DateTime::FromLocal(1999, 12, 31, 23, 59, 59, 9999999, -330), "1999-12-31T23:59:59.9999999-05:30"},
      {DateTime::FromLocal(2024, 2, 29, 0, 0, 0, 0, 0), "2024-02-29T00:00:00.0000000+00:00"},
      {DateTime::MinValue(), "0001-01-01T00:00:00.0000000+00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(RewardClock::FormatRoundTrip(c.t), c.text);
}

// The samples press on the edges: a fraction of 5 needs its leading zeros to survive, 9999999 is
// the largest fraction, and 840 minutes is an offset of +14:00.
TEST(RewardClockTest, ParsesBackToTheSameTick) {
  const DateTime times[] = {
      DateTime::FromLocal(2024, 3, 9, 14, 5, 7, 1234567, 60),
      DateTime::FromLocal(2031, 10, 27, 2, 30, 0, 5, -480),
      DateTime::FromLocal(2000, 2, 29, 23, 59, 59, 9999999, 840),
      RewardClock::Now(),
  };
  for (const auto& t : times) {
    auto back = RewardClock::ParseRoundTrip(RewardClock::FormatRoundTrip(t));
    ASSERT_TRUE(back) << RewardClock::FormatRoundTrip(t);
    EXPECT_EQ(*back, t);
  }
}

TEST(RewardClockTest, OffsetsNameTheSameInstant) {
  auto a = RewardClock::ParseRoundTrip("2024-03-09T14:00:00.0000000+02:00");
  auto b = RewardClock::ParseRoundTrip("2024-03-09T12:00:00.0000000Z");
  ASSERT_TRUE(a && b);
  // 14:00 at +02:00 is 12:00 UTC, the same as the Z form, so the difference is zero ticks although
  // the wall clocks differ.
  EXPECT_EQ((*a - *b).ticks, 0);
  auto c = RewardClock::ParseRoundTrip("2024-03-10T00:00:00.0000000-01:00");
  ASSERT_TRUE(c);
  // Midnight at -01:00 is 01:00 UTC on the 10th, 13 hours after 12:00 UTC on the 9th.
  EXPECT_DOUBLE_EQ((*c - *a).TotalHours(), 13.0);
}

// Most entries differ from a valid text in one respect, so each one pins a separate check in the
// parser.
TEST(RewardClockTest, RefusesMalformedText) {
  const char* bad[] = {
      "",
      "yesterday",
      "2024-03-09T14:05:07+01:00",          // no fraction
      "2024-03-09T14:05:07.123+01:00",      // three digits
      "2024-03-09T14:05:07.1234567",        // no offset
      "2024-13-09T14:05:07.1234567+01:00",  // month 13
      "2023-02-29T14:05:07.1234567+01:00",  // not a leap year
      "2024-03-09T24:00:00.0000000+01:00",  // hour 24
      "2024-03-09T14:05:07.1234567+15:00",  // offset too large
      "2024-03-09 14:05:07.1234567+01:00",  // blank for T
      "2024-03-09T14:05:07.1234567+01:00junk",
      "0000-01-01T00:00:00.0000000+00:00",
  };
  for (const char* s : bad) EXPECT_FALSE(RewardClock::ParseRoundTrip(s)) << s;
}

TEST(RewardClockTest, DeviceClockCarriesTheLocalOffset) {
  // A null source selects the device clock, whatever was set before.
  RewardClock::SetSource(nullptr);
  DateTime a = RewardClock::Now();
  EXPECT_GE(a.offsetMinutes, -14 * 60);
  EXPECT_LE(a.offsetMinutes, 14 * 60);
  // Later than 2020 and within a few seconds of a second reading.
  EXPECT_GT(a.utcTicks, DateTime::FromLocal(2020, 1, 1, 0, 0, 0, 0, 0).utcTicks);
  EXPECT_LT((RewardClock::Now() - a).TotalSeconds(), 5.0);
}

TEST(RewardClockTest, TestSourceReplacesTheDeviceClock) {
  const DateTime fixed = DateTime::FromLocal(2030, 6, 1, 8, 0, 0, 0, 120);
  RewardClock::SetSource([fixed] { return fixed; });
  EXPECT_EQ(RewardClock::Now(), fixed);
  // Besides proving that the device clock returns, this keeps the fixed time from leaking into
  // later tests in the same process.
  RewardClock::SetSource(nullptr);
  EXPECT_NE(RewardClock::Now(), fixed);
}

}  // namespace
}  // namespace sc
