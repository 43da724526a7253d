// The pilot's aim servo on its own: it brings an axis it does not know (any
// sensitivity, inverted or not) onto the target and learns its gain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/AutopilotAim.h"
#include "engine/core/Math.h"

namespace sc::app {
namespace {

// A gun whose axis turns it `gain` degrees per unit of drag (a negative gain is an
// inverted axis); the servo must bring the error to zero without knowing it.
TEST(AimServo, LearnsAnUnknownAxis) {
  const float gains[] = {4, -4, 0.5f, -12, 40};
  for (float gain : gains) {
    SCOPED_TRACE(gain);
    AimServo servo;
    float error = 30;
    int frames = 0;
    while (std::fabs(error) > 0.2f && frames < 600) {
      float drag = servo.Command(error);
      error -= gain * drag;
      ++frames;
    }
    EXPECT_LT(std::fabs(error), 0.2f);
    EXPECT_LT(frames, 240) << "on target within a few seconds";
    EXPECT_NEAR(servo.gain(), gain, std::fabs(gain) * 0.2f);
  }
}

// A plane crossing the sky: the error drifts by itself every frame. The servo must
// learn the gun anyway and lead the drift instead of trailing behind it.
TEST(AimServo, TracksADriftingTarget) {
  const float gains[] = {4, -4, 1.5f};
  for (float gain : gains) {
    SCOPED_TRACE(gain);
    AimServo servo;
    float error = 25;
    const float drift = 0.3f;  // degrees per frame
    float worstLate = 0;
    for (int frame = 0; frame < 600; ++frame) {
      error += drift - gain * servo.Command(error);
      if (frame > 240) worstLate = std::max(worstLate, std::fabs(error));
    }
    EXPECT_LT(worstLate, 0.15f) << "steady on the target, not a drift's length behind";
    EXPECT_NEAR(servo.gain(), gain, std::fabs(gain) * 0.2f);
  }
}

// A target straight behind: its heading error flips between +180 and -180. The
// gun must swing round one way, not freeze between the two.
TEST(AimServo, SwingsRoundForATargetBehind) {
  for (float gain : {4.0f, -4.0f}) {
    SCOPED_TRACE(gain);
    AimServo servo;
    servo.wraps = true;
    float gunYaw = 0;
    const float targetYaw = 180.2f;
    int frames = 0;
    while (std::fabs(math::DeltaAngle(gunYaw, targetYaw)) > 0.3f && frames < 600) {
      float error = math::DeltaAngle(gunYaw, targetYaw);
      gunYaw += gain * servo.Command(error);
      ++frames;
    }
    EXPECT_LT(frames, 300);
  }
}

// The gun changes under the servo (the player inverts the axis in the settings)
// while the target jumps away: what was learnt is now wrong, and the servo must
// notice and learn again instead of pushing the gun against its stop for ever.
TEST(AimServo, RelearnsAGunThatChanged) {
  AimServo servo;
  float gunPitch = 0, targetPitch = 10;
  float gain = 4;
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      float drag = servo.Command(targetPitch - gunPitch);
      gunPitch = std::clamp(gunPitch + gain * drag, -60.0f, 60.0f);
    }
  };
  run(120);
  EXPECT_NEAR(gunPitch, targetPitch, 0.2f);
  gain = -4;
  targetPitch = -30;
  run(600);
  EXPECT_NEAR(gunPitch, targetPitch, 0.2f);
  EXPECT_NEAR(servo.gain(), -4, 0.8f);
}

}  // namespace
}  // namespace sc::app
