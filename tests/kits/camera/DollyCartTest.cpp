// Carts on dolly tracks: signed speed in track units per second, loops and ends.
#include <gtest/gtest.h>

#include "kits/KitFixture.h"
#include "kits/camera/DollyCart.h"
#include "kits/camera/DollyTrack.h"

namespace sc {
namespace {

class DollyCartTest : public test::KitFixture {
 protected:
  DollyTrack* track = nullptr;
  DollyCart* cart = nullptr;
  void SetUp() override {
    KitFixture::SetUp();
    // A 10 m square, 40 m round.
    track = Make("Track")->AddComponent<DollyTrack>();
    track->waypoints = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    cart = Make("Cart")->AddComponent<DollyCart>();
    cart->path = track;
  }
};

TEST_F(DollyCartTest, MovesAtItsSpeedAndGoesRoundALoopedTrackBothWays) {
  struct Case {
    float speed, seconds, position;
    Vec3 at;
  };
  const Case cases[] = {
      {5, 3, 15, {10, 0, 5}},      // along the first side and half the second
      {-5, 1, 35, {0, 0, 5}},      // backwards past the start onto the last side
      {20, 2.5f, 10, {10, 0, 0}},  // 50 m: once round and on to the first corner
      {0, 1, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " for " << c.seconds << " s");
    cart->speed = 0;
    cart->SetCartPosition(0);
    cart->speed = c.speed;
    StepSeconds(c.seconds);
    EXPECT_NEAR(cart->position, c.position, 0.01f);
    Vec3 p = cart->transform().position();
    EXPECT_NEAR(p.x, c.at.x, 0.01f);
    EXPECT_NEAR(p.z, c.at.z, 0.01f);
  }
}

TEST_F(DollyCartTest, StopsAtTheEndsOfAnOpenTrack) {
  track->looped = false;  // 30 m long now
  EXPECT_FLOAT_EQ(track->PathLength(), 30);
  cart->speed = 20;
  StepSeconds(2);
  EXPECT_FLOAT_EQ(cart->position, 30);
  cart->speed = -20;
  StepSeconds(2);
  EXPECT_FLOAT_EQ(cart->position, 0);
}

TEST_F(DollyCartTest, FollowsTheTrackObjectAndFacesAlongIt) {
  track->transform().SetPosition({100, 0, 0});
  cart->speed = 10;
  StepSeconds(1.5f);  // 15 m: half way up the second side, heading +Z
  Vec3 p = cart->transform().position();
  EXPECT_NEAR(p.x, 110, 0.01f);
  EXPECT_NEAR(p.z, 5, 0.01f);
  Vec3 f = cart->transform().forward();
  EXPECT_NEAR(f.z, 1, 1e-3f);
}

TEST_F(DollyCartTest, FrozenTimeHoldsTheCart) {
  cart->speed = 10;
  Time::SetTimeScale(0);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(cart->position, 0);
}

TEST_F(DollyCartTest, ATrackWithoutWaypointsLeavesTheCartWhereItIs) {
  track->waypoints.clear();
  cart->transform().SetPosition({3, 4, 5});
  cart->speed = 10;
  Step(10);
  EXPECT_FLOAT_EQ(cart->position, 0);
  EXPECT_FLOAT_EQ(track->PathLength(), 0);
}

}  // namespace
}  // namespace sc
