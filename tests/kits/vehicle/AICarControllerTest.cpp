// The computer driver: laps a loop of waypoints at race pace, slows for corners,
// stops driving when disabled, and gets itself out of trouble.
#include <gtest/gtest.h>

#include "kits/vehicle/AICarController.h"
#include "tests/kits/vehicle/VehicleTestSupport.h"

namespace sc::test {
namespace {

// Puts the computer driver on a simulated car and judges it by laps, speed, position and tilt.
// Racer spawns the car, adds the driver and hands it the waypoints from Loop; the tests then
// advance time with Drive and read the results. Loops that wait for a lap or a finish are capped
// at 3000 steps of 0.02 s, which is 60 s.
class AICarControllerTest : public VehicleFixture {
 protected:
  // A rounded square, 120 m a side, driven clockwise seen from above.
  std::vector<SceneObject*> Loop() {
    // Three corners are cut by a pair of points 20 m away from them, such as (0, 0, 100) and (20,
    // 0, 120) around (0, 0, 120). The start at z = 10 lies on the last leg, 30 m short of the
    // first point.
    std::vector<Vec3> pts = {{0, 0, 40},    {0, 0, 100},  {20, 0, 120}, {100, 0, 120},
                             {120, 0, 100}, {120, 0, 20}, {100, 0, 0},  {20, 0, 0}};
    std::vector<SceneObject*> out;
    for (size_t i = 0; i < pts.size(); ++i) {
      SceneObject* w = Make("WP" + std::to_string(i));
      w->transform().SetPosition(pts[i]);
      out.push_back(w);
    }
    return out;
  }
  AICarController* Racer(Vec3 at = {0, 0.05f, 10}) {
    VehicleRigSetup setup = VehicleRigSetup::Jeep();
    setup.preset = VehiclePreset::AIRacer();
    CarController* car = Spawn("Racer", setup, at);
    auto* ai = car->object().AddComponent<AICarController>();
    ai->SetWaypoints(Loop());
    return ai;
  }
};

TEST_F(AICarControllerTest, CompletesALoopOfWaypoints) {
  AICarController* ai = Racer();
  CarController* car = ai->car();
  // cornerSpeed starts huge, so a car that never enters the corner box fails the slowing check.
  float topSpeed = 0, lowestUp = 1, cornerSpeed = 1e9f;
  for (int i = 0; i < 50 * 60 && ai->lapsCompleted < 1; ++i) {
    Drive(0.02f);
    topSpeed = std::max(topSpeed, car->forwardSpeed());
    lowestUp = std::min(lowestUp, car->transform().up().y);
    // Slowest moment inside the first corner (around waypoint 2).
    Vec3 p = car->transform().position();
    if (p.z > 100 && p.x < 30) cornerSpeed = std::min(cornerSpeed, car->forwardSpeed());
  }
  EXPECT_EQ(ai->lapsCompleted, 1);
  EXPECT_GT(topSpeed, 60);                // race pace on the straights
  EXPECT_LT(cornerSpeed, topSpeed - 10);  // slowed for the bend
  EXPECT_GT(lowestUp, 0.8f);
  EXPECT_NE(VehicleSceneManager::activePlayerVehicle(), car);  // opponents are not the player
}

TEST_F(AICarControllerTest, DisabledDriverGivesNoDriveAndBrakes) {
  AICarController* ai = Racer();
  ai->SetEnabled(false);
  CarController* car = ai->car();
  Drive(3);
  EXPECT_LT(car->speed(), 0.5f);
  ai->SetEnabled(true);
  Drive(4);
  EXPECT_GT(car->forwardSpeed(), 30);
  ai->SetEnabled(false);
  // No step runs between disabling and these reads, so the driver must write zero throttle and
  // full brake as it is switched off; otherwise the car would keep its last inputs.
  EXPECT_EQ(car->throttleInput, 0);
  EXPECT_EQ(car->brakeInput, 1);
  Drive(5);
  EXPECT_LT(car->speed(), 1);
}

TEST_F(AICarControllerTest, StartsDisabledOnTheGrid) {
  VehicleRigSetup setup = VehicleRigSetup::Jeep();
  setup.preset = VehiclePreset::AIRacer();
  SceneObject* o = nullptr;
  {
    BuildScope scope(scene());
    o = BuildVehicleRig(scene(), "Grid", setup);
    auto* ai = o->AddComponent<AICarController>();
    ai->SetWaypoints(Loop());
    ai->SetEnabled(false);
  }
  Drive(3);
  EXPECT_LT(o->GetComponent<CarController>()->speed(), 0.5f);
}

TEST_F(AICarControllerTest, OneWayRouteEndsStopped) {
  AICarController* ai = Racer();
  ai->loop = false;
  for (int i = 0; i < 50 * 60 && !ai->finished(); ++i) Drive(0.02f);
  EXPECT_TRUE(ai->finished());
  // Reaching the end of a one-way route does not count as a lap.
  EXPECT_EQ(ai->lapsCompleted, 0);
  Drive(4);
  EXPECT_LT(ai->car()->speed(), 1);
  // The last waypoint is (20, 0, 0); the 30 m leaves room to brake after passing it.
  EXPECT_LT(glm::length(ai->car()->transform().position() - Vec3(20, 0, 0)), 30);
}

TEST_F(AICarControllerTest, BacksOutWhenStuckAgainstAWall) {
  AICarController* ai = Racer();
  // A wall right across the first straight.
  SceneObject* wall = Make("Wall");
  wall->transform().SetPosition({0, 1.5f, 25});
  wall->AddComponent<BoxCollider>()->size = {30, 3, 1};
  Drive(6);
  float zAtWall = ai->car()->transform().position().z;
  // The wall is 1 m thick around z = 25, so its near face is at 24.5 and the car's origin must
  // stay short of that.
  EXPECT_LT(zAtWall, 24);
  // It reverses at some point while it keeps trying.
  float lowestZ = zAtWall;
  // Keeps the lowest z over 6 s, since the car may be driving forward again by the end.
  for (int i = 0; i < 50 * 6; ++i) {
    Drive(0.02f);
    lowestZ = std::min(lowestZ, ai->car()->transform().position().z);
  }
  EXPECT_LT(lowestZ, zAtWall - 1.0f);
}

TEST_F(AICarControllerTest, RightsItselfAfterRollingOver) {
  AICarController* ai = Racer();
  Drive(0.5f);
  // Upside down in the air; the test makes no recovery call of its own.
  ai->car()->transform().SetPositionAndRotation({0, 2, 10}, math::Euler(0, 0, 180));
  Drive(5);
  EXPECT_GT(ai->car()->transform().up().y, 0.9f);
}

TEST_F(AICarControllerTest, MissingWaypointsAreSkipped) {
  AICarController* ai = Racer();
  // Only the objects are destroyed, not their list entries, so the driver has to pass two dead
  // entries in a row and still count the lap.
  Destroy(ai->waypoints[1].get());
  Destroy(ai->waypoints[2].get());
  Drive(1);
  for (int i = 0; i < 50 * 60 && ai->lapsCompleted < 1; ++i) Drive(0.02f);
  EXPECT_EQ(ai->lapsCompleted, 1);
  // With no route left the car must come to rest, not hold its last throttle.
  ai->waypoints.clear();
  Drive(4);
  EXPECT_LT(ai->car()->speed(), 1);
}

}  // namespace
}  // namespace sc::test
