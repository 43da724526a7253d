// The pilot's driving arithmetic on its own: which way to steer, how fast to go
// into a corner and to the finish, and when to back up.
#include <gtest/gtest.h>

#include <cmath>

#include "app/AutopilotRoute.h"

namespace sc::app {
namespace {

TEST(RouteFollower, SteersTowardTheRouteAndSlowsForTheFinish) {
  struct Case {
    const char* what;
    Vec3 position, forward;
    float speed;
    float steerSign;     // expected sign of the steering (0: straight)
    bool expectBraking;  // pedal below 0
  };
  // A route due north, then a right-angle turn east at z = 100.
  const Case cases[] = {
      {"on the line, heading up it", {0, 0, 10}, {0, 0, 1}, 5, 0, false},
      {"left of the line", {-6, 0, 10}, {0, 0, 1}, 5, +1, false},
      {"right of the line", {6, 0, 10}, {0, 0, 1}, 5, -1, false},
      {"facing away from the line", {0, 0, 10}, {-1, 0, 0}, 2, +1, false},
      {"too fast into the corner", {0, 0, 90}, {0, 0, 1}, 16, +1, true},
      {"flying at the finish", {20, 0, 100}, {1, 0, 0}, 15, 0, true},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.what);
    RouteFollower f;
    f.SetRoute({0, 0, 0}, {{0, 0, 50}, {0, 0, 100}, {30, 0, 100}});
    DriveInput in{};
    for (int i = 0; i < 3; ++i) in = f.Update(tc.position, tc.forward, tc.speed, 1 / 60.0f);
    if (tc.steerSign == 0)
      EXPECT_NEAR(in.steer, 0, 0.05f);
    else
      EXPECT_GT(in.steer * tc.steerSign, 0.05f);
    if (tc.expectBraking)
      EXPECT_LT(in.throttle, 0);
    else
      EXPECT_GT(in.throttle, 0);
  }
}

TEST(RouteFollower, BrakesToAStopAtTheFinish) {
  RouteFollower f;
  f.SetRoute({0, 0, 0}, {{0, 0, 50}});
  DriveInput rolling = f.Update({0, 0, 48}, {0, 0, 1}, 3, 1 / 60.0f);
  EXPECT_TRUE(rolling.arrived);
  EXPECT_LT(rolling.throttle, -0.5f);
  DriveInput stopped = f.Update({0, 0, 48}, {0, 0, 1}, 0.5f, 1 / 60.0f);
  EXPECT_TRUE(stopped.arrived);
  EXPECT_EQ(stopped.throttle, 0) << "nearly stopped: no pedal (held at a standstill it would reverse)";
}

TEST(RouteFollower, BacksUpWhenStuckAndAsksForAResetAfterRetries) {
  RouteFollower f;
  f.SetRoute({0, 0, 0}, {{0, 0, 100}});
  const float dt = 1 / 60.0f;
  int backingFrames = 0;
  float steerWhileBacking = 0;
  // The target lies to the right, the car does not move whatever the pedal says.
  for (int i = 0; i < 60 * 15 && !f.wantsReset(); ++i) {
    DriveInput in = f.Update({-8, 0, 20}, {0, 0, 1}, 0, dt);
    if (f.backingUp()) {
      ++backingFrames;
      EXPECT_EQ(in.throttle, -1);
      steerWhileBacking = in.steer;
    }
  }
  EXPECT_TRUE(f.wantsReset());
  EXPECT_GT(backingFrames, 0);
  EXPECT_EQ(steerWhileBacking, -1) << "reversing with the wheels turned away swings the nose toward the route";
  f.TookReset();
  EXPECT_FALSE(f.wantsReset());

  // A car that moves is never taken for stuck.
  RouteFollower moving;
  moving.SetRoute({0, 0, 0}, {{0, 0, 1000}});
  for (int i = 0; i < 60 * 10; ++i) moving.Update({0, 0, i * 0.1f}, {0, 0, 1}, 6, dt);
  EXPECT_FALSE(moving.backingUp());
}

TEST(RouteFollower, SignedAngleIsPositiveToTheRight) {
  EXPECT_NEAR(RouteFollower::SignedAngleTo({0, 0, 1}, {1, 0, 0}), 90, 1e-3);
  EXPECT_NEAR(RouteFollower::SignedAngleTo({0, 0, 1}, {-1, 0, 1}), -45, 1e-3);
  EXPECT_NEAR(std::fabs(RouteFollower::SignedAngleTo({0, 0, 1}, {0, 0, -1})), 180, 1e-3);
  EXPECT_EQ(RouteFollower::SignedAngleTo({0, 0, 1}, {0, 5, 0}), 0) << "straight up has no heading";
}

}  // namespace
}  // namespace sc::app
