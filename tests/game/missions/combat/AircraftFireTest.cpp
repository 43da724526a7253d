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
      a->bullets = Templates::Register("TestAircraftShell", [&shots](Scene& s) {
        shots.push_back(Time::time());
        return s.CreateObject("Shell");
      });
    }
    StepSeconds(45);
    ASSERT_GE(shots.size(), 4u);
    const float period = a->shootInterval;
    EXPECT_EQ(period, std::floor(period));
    EXPECT_GE(period, 7);
    EXPECT_LE(period, 10);
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - shots[i - 1], period, 0.05f);
    Vec3 to = glm::normalize(gun->transform().position() - a->transform().position());
    EXPECT_GT(glm::dot(a->transform().forward(), to), 0.999f);
  }
}

}  // namespace
}  // namespace sc
