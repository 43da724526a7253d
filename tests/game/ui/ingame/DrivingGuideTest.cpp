// The driving HUD's guidance: the map puts the goal where it lies around the
// vehicle (ahead is up, right is right, far goals on the rim), and the wrong-way
// warning needs a sustained drive away to show and a sustained turn back to go.
#include <gtest/gtest.h>

#include "game/ui/ingame/DrivingMinimap.h"
#include "game/ui/ingame/WrongWayWarning.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

TEST(DrivingMinimapTest, MarkerSitsWhereTheGoalLies) {
  const Vec3 north{0, 0, 1}, east{1, 0, 0};
  struct Case {
    const char* what;
    Vec3 toGoal, forward;
    Vec2 expect;
  } cases[] = {
      {"ahead is up", {0, 0, 100}, north, {0, 40}},
      {"to the right is right", {100, 0, 0}, north, {40, 0}},
      {"behind is down", {0, 0, -50}, north, {0, -20}},
      {"heading east, a goal to the north is on the left", {0, 0, 100}, east, {-40, 0}},
      {"height does not count", {0, 30, 100}, north, {0, 40}},
      {"far goals sit on the rim", {0, 0, 5000}, north, {0, 100}},
      {"far diagonal on the rim", {3000, 0, 3000}, north, {70.7107f, 70.7107f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vec2 p = DrivingMinimap::MarkerOffset(c.toGoal, c.forward, 100, 250);
    EXPECT_NEAR(p.x, c.expect.x, 1e-3f);
    EXPECT_NEAR(p.y, c.expect.y, 1e-3f);
  }
  Vec2 up = DrivingMinimap::MarkerOffset({0, 0, 10}, {0, 1, 0}, 100, 250);
  EXPECT_EQ(up, Vec2(0, 0)) << "a vehicle pointing at the sky has no heading";
}

class WrongWayTest : public test::SceneFixture {};

TEST_F(WrongWayTest, ShowsAfterASustainedDriveAwayAndClearsOnTheTurnBack) {
  auto* w = Make("Guide")->AddComponent<WrongWayWarning>();
  const float dt = 0.1f;
  for (int i = 0; i < 14; ++i) EXPECT_FALSE(w->Step(true, false, dt)) << i;  // 1.4 s
  EXPECT_TRUE(w->Step(true, false, dt)) << "at 1.5 s away";
  EXPECT_TRUE(w->Step(false, false, dt)) << "sideways keeps it";
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(w->Step(false, true, dt));
  EXPECT_FALSE(w->Step(false, true, dt)) << "half a second towards the goal clears it";

  // A short wiggle away (a hairpin) never warns.
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(w->Step(true, false, dt));
    EXPECT_FALSE(w->Step(false, true, dt));
  }
}

}  // namespace
}  // namespace sc
