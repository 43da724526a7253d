// An aircraft fires at a fixed period of 7 to 10 whole seconds, turning to the
// player's gun before each shot.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "game/missions/combat/AircraftFire.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

using AircraftFireTest = test::SceneFixture;

// Each test seeds the random generator, lets an aircraft draw its period and checks the result
// over several seeds. The first flies a full scene and times the shells as their template builds
// them. The second only reads the period after one step, with the range set beforehand so that the
// draw uses it.
TEST_F(AircraftFireTest, ItFiresAtOneFixedWholeSecondPeriodFacingThePlayer) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    TearDown();
    SetUp();
    Random::Seed(seed);
    std::vector<float> shots;
    AircraftFire* a;
    SceneObject* gun;
    {
      BuildScope scope(scene());
      gun = Make("Gun");
      gun->transform().SetPosition({50, 0, 0});
      SceneObject* plane = Make("Aircraft");
      plane->transform().SetPosition({0, 40, 0});
      a = plane->AddComponent<AircraftFire>();
      a->shootPoint = plane;
      a->playerLocation = gun;
      // The builder notes the time whenever a shell is built. It holds a reference to shots, which
      // lives for one seed's pass, so the template must not be used after that.
      a->bullets = Templates::Register("TestAircraftShell", [&shots](Scene& s) {
        shots.push_back(Time::time());
        return s.CreateObject("Shell");
      });
    }
    // Even at a period of 10 s, shots at 10, 20, 30 and 40 s give the four needed below.
    StepSeconds(45);
    ASSERT_GE(shots.size(), 4u);
    const float period = a->shootInterval;
    EXPECT_EQ(period, std::floor(period));
    EXPECT_GE(period, 7);
    EXPECT_LE(period, 10);
    // A shot can only fall on a frame, so a gap may miss the period by about 1/60 s.
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - shots[i - 1], period, 0.05f);
    Vec3 to = glm::normalize(gun->transform().position() - a->transform().position());
    // A dot product above 0.999 means within about 2.6 degrees, here including the downward pitch
    // from height 40.
    EXPECT_GT(glm::dot(a->transform().forward(), to), 0.999f);
  }
}

// A level narrows the draw: every period lies in its range, both ends drawn; a
// range given backwards draws its lower end instead of nothing.
TEST_F(AircraftFireTest, ALevelsRangeBoundsThePeriodItDraws) {
  struct Case {
    int shortest, longest, lo, hi;
  };
  const Case cases[] = {{7, 8, 7, 8}, {3, 3, 3, 3}, {12, 5, 12, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shortest << ".." << c.longest);
    // Indexed by the period itself, so a top of 8 needs nine slots; the ASSERTs below keep the
    // index in range.
    std::vector<bool> seen(static_cast<size_t>(c.hi + 1), false);
    for (unsigned seed = 1; seed <= 40; ++seed) {
      Random::Seed(seed);
      AircraftFire* a = Make("Aircraft")->AddComponent<AircraftFire>();
      a->shortestInterval = c.shortest;
      a->longestInterval = c.longest;
      Step();
      ASSERT_GE(a->shootInterval, static_cast<float>(c.lo));
      ASSERT_LE(a->shootInterval, static_cast<float>(c.hi));
      seen[static_cast<size_t>(a->shootInterval)] = true;
    }
    for (int v = c.lo; v <= c.hi; ++v) EXPECT_TRUE(seen[static_cast<size_t>(v)]) << v << " never drawn";
  }
}

}  // namespace
}  // namespace sc
