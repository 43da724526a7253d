// Quality: the level picked from the first frames' times, the stored choices
// (kept, or picked again when damaged) and the frame cap's pacing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/core/QualitySettings.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Pure functions (the median pick, the profiles and the pacing wait) are called directly with
// made-up values, and each timer test feeds its own QualityTimer, so those tests run without a
// scene. Only the tests that read or write Prefs use this fixture. They share the "Quality" and
// "FrameCap" keys, and the stored-choice test needs "Quality" to be absent when it starts.
class QualitySettingsTest : public test::SceneFixture {};

TEST(QualityPick, FromTheMedianOfTheTimedFrames) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::vector<double> ms;
    Quality want;
  };
  // A median under 8 ms gives High, under 14 gives Medium, and anything from 14 up gives Low; a
  // value on a line takes the lower level. The stall row sorts to 5, 5, 5, 5, 5, 200, 300, so its
  // median is 5, though its mean is about 76 and would give Low. NaN and negative times are
  // dropped before the median is taken.
  const Case cases[] = {
      {"fast frames", {4, 5, 6, 5, 4}, Quality::High},
      {"middling frames", {10, 11, 12, 9, 10}, Quality::Medium},
      {"slow frames", {20, 25, 30, 22, 40}, Quality::Low},
      {"just at the high line is medium", {8, 8, 8}, Quality::Medium},
      {"just at the medium line is low", {14, 14, 14}, Quality::Low},
      {"a few stalls do not spoil a fast machine", {5, 5, 5, 200, 5, 300, 5}, Quality::High},
      {"a few quick frames do not flatter a slow one", {30, 1, 30, 30, 1}, Quality::Low},
      {"no timings: the middle", {}, Quality::Medium},
      {"broken timings are left out", {nan, -5, 5, 5, 5}, Quality::High},
      {"only broken timings: the middle", {nan, -1}, Quality::Medium},
  };
  for (const Case& c : cases) EXPECT_EQ(QualitySettings::PickFromTimings(c.ms), c.want) << c.what;
}

// Feeds `frames` frames of `ms` each (drawing the 3D view or not) and returns
// how many calls ended the timing.
int Feed(QualityTimer& t, int frames, double ms, bool scene) {
  int ends = 0;
  // Add returns true just on the call that completes the timing, so a sum above 1 would reveal a
  // second ending.
  for (int i = 0; i < frames; ++i) ends += t.Add(ms, scene) ? 1 : 0;
  return ends;
}

TEST(QualityPick, TimesOnlyFramesThatDrawTheLevel) {
  const int warm = QualitySettings::kWarmUpFrames, timed = QualitySettings::kTimedFrames;
  QualityTimer t;
  // A long light menu (a full-screen picture, no 3D) decides nothing.
  EXPECT_EQ(Feed(t, 500, 3.0, false), 0);
  EXPECT_FALSE(t.done());
  // The level's slow first frames (loading) are the warm-up.
  EXPECT_EQ(Feed(t, warm, 500.0, true), 0);
  // With the warm-up already used up, this stops one frame short to pin the exact count. Taking
  // both counts from QualitySettings keeps the test valid if they change.
  EXPECT_EQ(Feed(t, timed - 1, 25.0, true), 0);
  EXPECT_FALSE(t.done()) << "one timed frame short";
  EXPECT_EQ(Feed(t, 1, 25.0, true), 1) << "the last timed frame ends the timing";
  EXPECT_TRUE(t.done());
  // The 500 menu frames at 3 ms would have given High had they been counted.
  EXPECT_EQ(t.pick(), Quality::Low) << "the level's frames, not the menu's, decide";
  // Later frames change nothing and never end it again.
  EXPECT_EQ(Feed(t, 100, 1.0, true), 0);
  EXPECT_EQ(t.pick(), Quality::Low);
}

TEST(QualityPick, MenuFramesBetweenLevelFramesAreSkipped) {
  QualityTimer t;
  // The limit of 200 keeps a timer that never finishes from looping forever, and the warm-up and
  // timed frames together must fit within it.
  int ends = 0;
  // Level frames at 5 ms with a menu frame (a pause picture) at 40 ms after each.
  for (int i = 0; i < 200 && !t.done(); ++i) {
    ends += t.Add(5.0, true) ? 1 : 0;
    // When the level frame above ends the timing, this call still runs on a finished timer and
    // must return false, or ends would reach 2.
    ends += t.Add(40.0, false) ? 1 : 0;
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(t.pick(), Quality::High);
}

TEST(QualityPick, LowerLevelsDrawLess) {
  const QualityProfile low = QualitySettings::ProfileFor(Quality::Low);
  const QualityProfile mid = QualitySettings::ProfileFor(Quality::Medium);
  const QualityProfile high = QualitySettings::ProfileFor(Quality::High);
  EXPECT_FLOAT_EQ(high.resolutionScale, 1);
  EXPECT_FLOAT_EQ(high.particleScale, 1);
  EXPECT_FLOAT_EQ(high.drawDistanceScale, 1);
  EXPECT_FALSE(high.simpleLighting);
  EXPECT_TRUE(low.simpleLighting);
  // Strict comparisons keep two levels from sharing a value, so each step down really lowers every
  // scale.
  EXPECT_LT(low.resolutionScale, mid.resolutionScale);
  EXPECT_LT(mid.resolutionScale, high.resolutionScale);
  EXPECT_LT(low.particleScale, mid.particleScale);
  EXPECT_LT(mid.particleScale, high.particleScale);
  EXPECT_LT(low.drawDistanceScale, mid.drawDistanceScale);
  EXPECT_LT(mid.drawDistanceScale, high.drawDistanceScale);
  EXPECT_GE(low.resolutionScale, 0.5f) << "text and markers stay readable";
  // Together with the two comparisons below, this makes the budget positive at all three levels.
  EXPECT_GT(low.particleFillScreens, 0) << "every level holds bursts to a budget";
  EXPECT_LT(low.particleFillScreens, mid.particleFillScreens);
  EXPECT_LT(mid.particleFillScreens, high.particleFillScreens);
}

TEST_F(QualitySettingsTest, AStoredChoiceIsKept) {
  EXPECT_FALSE(QualitySettings::chosen()) << "a first run times its frames";
  // With nothing stored, quality() still answers High, so callers must ask chosen() to tell a
  // default from a real choice.
  EXPECT_EQ(QualitySettings::quality(), Quality::High) << "timed at the full look";
  QualitySettings::SetQuality(Quality::Low);
  QualitySettings::SetFrameCap(FrameCap::Fps30);
  EXPECT_TRUE(QualitySettings::chosen());
  EXPECT_EQ(QualitySettings::quality(), Quality::Low);
  EXPECT_EQ(QualitySettings::frameCap(), FrameCap::Fps30);
  // Low and Fps30 are both saved as 0, so zero is a real choice and must not be taken for "none
  // stored". Renumbering the levels would change what existing saved values mean.
  EXPECT_EQ(Prefs::GetInt("Quality"), 0);
  EXPECT_EQ(Prefs::GetInt("FrameCap"), 0);
  QualitySettings::SetQuality(Quality::Medium);
  EXPECT_EQ(QualitySettings::quality(), Quality::Medium) << "the player's change replaces the pick";
}

TEST_F(QualitySettingsTest, ADamagedValueIsPickedAgain) {
  struct Case {
    const char* what;
    void (*store)();
  };
  // 3 and -1 lie just outside the stored levels, which start at 0. The last two rows store another
  // type under the same key, which must count as no choice rather than be converted or rounded.
  const Case cases[] = {
      {"above the range", [] { Prefs::SetInt("Quality", 3); }},
      {"below the range", [] { Prefs::SetInt("Quality", -1); }},
      {"a huge number", [] { Prefs::SetInt("Quality", 1 << 30); }},
      {"text", [] { Prefs::SetString("Quality", "high"); }},
      {"a float", [] { Prefs::SetFloat("Quality", 1.5f); }},
  };
  for (const Case& c : cases) {
    // Clearing first keeps one row's entry from affecting the next, whatever type it was stored
    // as.
    Prefs::DeleteAll();
    c.store();
    EXPECT_FALSE(QualitySettings::chosen()) << c.what;
    EXPECT_EQ(QualitySettings::quality(), Quality::High) << c.what;
  }
  Prefs::SetInt("FrameCap", 9);
  EXPECT_EQ(QualitySettings::frameCap(), FrameCap::Fps60) << "a damaged cap reads as sixty";
  // The text "30" is not parsed into the thirty cap, even though it looks like one.
  Prefs::SetString("FrameCap", "30");
  EXPECT_EQ(QualitySettings::frameCap(), FrameCap::Fps60);
  Prefs::DeleteKey("FrameCap");
  EXPECT_EQ(QualitySettings::frameCap(), FrameCap::Fps60) << "none stored: sixty";
}

TEST(FrameCapPacing, WaitsOutTheRestOfTheFrame) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    double elapsed;
    FrameCap cap;
    double wait;
  };
  // Times are in seconds. The wait is the target less the elapsed time, but a remainder under a
  // tenth of the target is skipped: at sixty, 0.0155 leaves about 0.00117, below 0.00167, so the
  // wait is 0. An elapsed time of -1 counts as 0, giving one frame rather than more than a second.
  const Case cases[] = {
      {"a quick frame at sixty", 0.004, FrameCap::Fps60, 1.0 / 60 - 0.004},
      {"a quick frame at thirty", 0.004, FrameCap::Fps30, 1.0 / 30 - 0.004},
      {"a sixty frame held to thirty", 1.0 / 60, FrameCap::Fps30, 1.0 / 60},
      {"within a tenth of the target: on", 0.0155, FrameCap::Fps60, 0},
      {"a slow frame is never held", 0.05, FrameCap::Fps30, 0},
      {"no cap never waits", 0.001, FrameCap::Unlimited, 0},
      {"a clock going back waits one frame", -1.0, FrameCap::Fps60, 1.0 / 60},
      {"a broken clock does not wait", nan, FrameCap::Fps60, 0},
  };
  // A NaN result would fail here too, since it is never within the tolerance, so the broken clock
  // row proves a real 0 comes back.
  for (const Case& c : cases) EXPECT_NEAR(QualitySettings::FrameCapWait(c.elapsed, c.cap), c.wait, 1e-9) << c.what;
}

}  // namespace
}  // namespace sc
