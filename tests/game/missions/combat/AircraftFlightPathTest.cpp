// An aircraft's carrier circles its centre at its height and speed, nose along
// the circle, and eases the aircraft back to its course after its gun turned it.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/missions/combat/AircraftFlightPath.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class AircraftFlightPathTest : public test::SceneFixture {
 protected:
  AircraftFlightPath* Path(bool clockwise, float startAngle = 0) {
    SceneObject* carrier = Make("Aircraft1");
    auto* p = carrier->AddComponent<AircraftFlightPath>();
    p->center = {100, 60, -50};
    p->radius = 120;
    p->speed = 40;
    p->angle = startAngle;
    p->clockwise = clockwise;
    p->aircraft = Make("Jet", carrier);
    return p;
  }
};

TEST_F(AircraftFlightPathTest, ItFliesTheCircleAtItsSpeedNoseAlongTheWay) {
  struct Case {
    bool clockwise;
    float east;  // sign of the sideways step from the northern start
  };
  for (const Case c : {Case{true, 1}, Case{false, -1}}) {
    SCOPED_TRACE(c.clockwise);
    TearDown();
    SetUp();
    AircraftFlightPath* p = Path(c.clockwise);
    Step();
    const Transform& t = p->transform();
    Vec3 start = t.position();
    EXPECT_NEAR(start.x, 100, 1.0f);  // comes in north of the centre
    EXPECT_NEAR(start.z, 70, 0.5f);
    Vec3 prev = start;
    float travelled = 0;
    for (int i = 0; i < 120; ++i) {
      Step();
      Vec3 now = t.position();
      travelled += glm::length(now - prev);
      EXPECT_NEAR(now.y, 60, 1e-3f);
      EXPECT_NEAR(glm::length(Vec2(now.x - 100, now.z + 50)), 120, 0.05f);
      // The nose points the way it goes (level, give or take the bank).
      Vec3 step = glm::normalize(now - prev);
      EXPECT_GT(glm::dot(Vec3(t.forward().x, 0, t.forward().z), step), 0.98f);
      prev = now;
    }
    EXPECT_NEAR(travelled, 40 * 2.0f, 1.0f);
    EXPECT_GT((prev.x - start.x) * c.east, 30);
  }
}

TEST_F(AircraftFlightPathTest, AnAircraftTurnedToFireSwingsBackToItsCourse) {
  AircraftFlightPath* p = Path(true);
  Step();
  Transform& jet = p->aircraft->transform();
  jet.SetLocalRotation(math::Euler(0, 90, 0));  // its gun turned it to the player
  StepSeconds(1);
  EXPECT_NEAR(math::Angle(jet.localRotation(), Quat{1, 0, 0, 0}), 90 - p->turnBackSpeed, 1.5f);
  StepSeconds(1.2f);
  EXPECT_NEAR(math::Angle(jet.localRotation(), Quat{1, 0, 0, 0}), 0, 0.01f);
}

}  // namespace
}  // namespace sc
