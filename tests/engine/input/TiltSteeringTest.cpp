// Tilt maths: the calibrated lean is straight, nothing inside the dead zone and a
// smooth start from its edge, sensitivity and invert, full lock clamped; the
// set-up survives the store and out-of-range stored values are ignored.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/input/TiltSteering.h"
#include "engine/prefs/Prefs.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Checks how a lean reading becomes a steering value, first with settings passed in by hand and
// then with the shared ones that Calibrate, Save and Load work on. The shared settings are static,
// so they are put back after each test.
class TiltSteeringTest : public test::SceneFixture {
 protected:
  void TearDown() override {
    TiltSteering::Reset();
    SceneFixture::TearDown();
  }
};

TEST_F(TiltSteeringTest, CentreDeadZoneSensitivityAndInvert) {
  struct Case {
    const char* what;
    // Filled in the order centre, dead zone, sensitivity, invert; empty braces take the defaults.
    TiltSettings s;
    float lean;
    float expect;
  } cases[] = {
      {"defaults: lean times gain", {}, -0.25f, -0.5f},
      {"defaults: full lock clamped", {}, 0.8f, 1},
      {"calibrated lean is straight", {0.3f, 0, 1, false}, 0.3f, 0},
      {"measured from the centre", {0.3f, 0, 1, false}, 0.1f, -0.4f},
      {"inside the dead zone", {0, 0.1f, 1, false}, 0.08f, 0},
      {"at the edge of the zone", {0, 0.1f, 1, false}, -0.1f, 0},
      {"from the zone's edge, no jump", {0, 0.1f, 1, false}, 0.2f, 0.2f},
      {"zone around a calibrated centre", {-0.2f, 0.1f, 1, false}, -0.25f, 0},
      {"sensitivity doubles", {0, 0, 2, false}, 0.1f, 0.4f},
      {"sensitivity halves", {0, 0, 0.5f, false}, 0.2f, 0.2f},
      {"invert", {0, 0, 1, true}, 0.25f, -0.5f},
      {"invert with centre and zone", {0.2f, 0.05f, 1, true}, 0.5f, -0.5f},
      {"no sensor value", {}, std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The gain is 2. The centre is taken off the lean, the dead zone off what is left, and the
    // rest is multiplied by gain and sensitivity, clamped to -1..1 and turned round for invert.
    // With centre 0.2, zone 0.05 and invert, a lean of 0.5 gives (0.3 - 0.05) * 2 = 0.5, so -0.5.
    EXPECT_NEAR(TiltSteering::Steer(c.lean, 2.0f, c.s), c.expect, 1e-5f);
  }
}

TEST_F(TiltSteeringTest, CalibrateTakesTheLeanHeldNow) {
  TiltSteering::Calibrate(0.35f);
  EXPECT_FLOAT_EQ(TiltSteering::settings().centre, 0.35f);
  // Without a settings argument Steer uses the shared ones, so the new centre applies at once.
  EXPECT_FLOAT_EQ(TiltSteering::Steer(0.35f, 2.0f), 0);
  TiltSteering::Calibrate(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(TiltSteering::settings().centre, 0.35f) << "no reading, no change";
  TiltSteering::Calibrate(5);
  EXPECT_FLOAT_EQ(TiltSteering::settings().centre, TiltSettings::kMaxCentre) << "held on its side: the limit";
}

TEST_F(TiltSteeringTest, StoredAndDamagedValuesIgnored) {
  // A reference to the shared settings, so the checks after each Load read the live values.
  TiltSettings& s = TiltSteering::settings();
  s = {0.2f, 0.1f, 1.5f, true};
  TiltSteering::Save();
  // Clears the settings in memory but not the store, so the values below can come from nowhere but
  // Load.
  TiltSteering::Reset();
  TiltSteering::Load();
  EXPECT_FLOAT_EQ(s.centre, 0.2f);
  EXPECT_FLOAT_EQ(s.deadZone, 0.1f);
  EXPECT_FLOAT_EQ(s.sensitivity, 1.5f);
  EXPECT_TRUE(s.invert);

  Prefs::SetFloat("TiltCentre", 5);
  Prefs::SetFloat("TiltDeadZone", -1);
  Prefs::SetString("TiltSensitivity", "fast");
  Prefs::SetInt("TiltInvert", 7);
  TiltSteering::Load();
  // The good values of the first Load are still in place when the bad ones are read, so each bad
  // one has to fall back to its default and not to what was there before.
  const TiltSettings d;
  EXPECT_FLOAT_EQ(s.centre, d.centre);
  EXPECT_FLOAT_EQ(s.deadZone, d.deadZone);
  EXPECT_FLOAT_EQ(s.sensitivity, d.sensitivity);
  EXPECT_FALSE(s.invert);
}

}  // namespace
}  // namespace sc
