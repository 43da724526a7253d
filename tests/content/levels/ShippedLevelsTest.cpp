// Every level file the game ships: it loads, its start and route lie on the roads
// of the map's navigation mesh, and the rules its mode relies on hold.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/levels/LevelLoader.h"
#include "content/levels/Levels.h"
#include "content/world/GameplayWorld.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "support/SceneFixture.h"

namespace sc::content {
namespace {

constexpr int kRoadMask = (1 << NavAreas::Road) | (1 << NavAreas::CoinArea);

class ShippedLevels : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    BuildGameplayWorld(scene());
    ASSERT_TRUE(BakeGameplayNavMesh(scene()));
    Step();  // the map's colliders join the physics world
  }
  // Nothing solid of the map stands across the drive from `a` to `b` (a vehicle's
  // width at bumper height).
  static std::string Blocked(Vec3 a, Vec3 b) {
    Vec3 d = b - a;
    d.y = 0;
    Vec3 side = glm::normalize(Vec3(d.z, 0, -d.x));
    for (float offset : {-1.0f, 0.0f, 1.0f}) {
      RaycastHit hit;
      Vec3 from = a + side * offset + Vec3(0, 0.8f, 0);
      if (Physics::Raycast(from, d, hit, glm::length(d))) return hit.object ? hit.object->name() : "?";
    }
    return "";
  }
  // Within `slack` metres of a polygon of `mask`.
  static bool On(Vec3 p, int mask, float slack = 1.5f) {
    NavMeshHit hit;
    return NavMesh::SamplePosition(p, hit, slack, mask);
  }
};

// Each driving level, built on the map: it starts on the map, its checkpoints lie on
// the roads, and the way from the start through its route (a race: its lap) to the
// finish is clear of anything solid once the level has cleared its dirt tracks.
// Every level is a little harder than the one before: deliveries grow longer,
// race opponents faster.
TEST_F(ShippedLevels, DrivingLevelsRunOnRoadsToTheFinish) {
  float lastDelivery = 0, lastPace = 0;
  for (int n = 1; n <= LevelCount(LevelMode::Driving); ++n) {
    SCOPED_TRACE(LevelFileName(LevelMode::Driving, n));
    DrivingLevelData d;
    LevelProblems p = LoadDrivingLevel(n, d);
    ASSERT_TRUE(p.empty()) << p.front();
    EXPECT_EQ(d.number, n);
    // A start on a road or a dirt track (the quarry's); the checkpoints on the roads.
    EXPECT_TRUE(On(d.start.position, NavAreas::AllAreas));
    for (const CheckpointData& c : d.mission.checkpoints) EXPECT_TRUE(On(c.position, kRoadMask));
    // Deliveries and races open with an intro of their own; free roam with its welcome.
    EXPECT_EQ(d.mission.intro.empty(), d.mission.kind == "freeroam");
    SceneObject* level = BuildDrivingLevel(scene(), nullptr, d);
    Step();  // the trees the level took down leave the physics world
    std::vector<Vec3> line{d.start.position};
    const std::vector<Vec3>& points = d.mission.kind == "race" ? d.mission.raceWaypoints : d.route;
    line.insert(line.end(), points.begin(), points.end());
    if (d.mission.kind == "freeroam") {
      EXPECT_EQ(n, 10);
      Destroy(level);
      continue;
    }
    line.push_back(d.finish.position);
    float length = 0;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      EXPECT_GT(glm::distance(line[i], line[i + 1]), 5.0f);
      EXPECT_EQ(Blocked(line[i], line[i + 1]), "") << "before " << line[i + 1].x << ", " << line[i + 1].z;
      length += glm::distance(line[i], line[i + 1]);
    }
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath(d.start.position, d.finish.position, NavAreas::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    if (d.mission.kind == "delivery") {
      EXPECT_GT(length, lastDelivery);
      lastDelivery = length;
    } else {
      ASSERT_EQ(d.mission.opponents.size(), 3u);
      float pace = 0;
      for (const OpponentData& o : d.mission.opponents) pace += o.pace;
      EXPECT_GT(pace, lastPace);
      lastPace = pace;
      // The line lies behind the grid: nobody starts inside the finish.
      Vec3 ahead = math::Euler(0, d.finish.yaw, 0) * Vec3(0, 0, 1);
      for (const OpponentData& o : d.mission.opponents) EXPECT_GT(glm::dot(o.position - d.finish.position, ahead), 8);
      EXPECT_GT(glm::dot(d.start.position - d.finish.position, ahead), 8);
    }
    Destroy(level);
    Step();
  }
}

TEST_F(ShippedLevels, TankLevelsHaveEnemiesInRangeBeyondTheFiringPoint) {
  constexpr float kTankGunRange = 400;  // the player tank's gun (TankLevels.cpp)
  for (int n = 1; n <= LevelCount(LevelMode::Tank); ++n) {
    SCOPED_TRACE(LevelFileName(LevelMode::Tank, n));
    TankLevelData t;
    LevelProblems p = LoadTankLevel(n, t);
    ASSERT_TRUE(p.empty()) << p.front();
    EXPECT_TRUE(On(t.start.position, kRoadMask));
    EXPECT_TRUE(On(t.firingPoint.position, kRoadMask));
    // The drive to the firing point, along the level's route where it has one.
    std::vector<Vec3> drive{t.start.position};
    drive.insert(drive.end(), t.route.begin(), t.route.end());
    drive.push_back(t.firingPoint.position);
    for (size_t i = 0; i + 1 < drive.size(); ++i) EXPECT_EQ(Blocked(drive[i], drive[i + 1]), "") << "leg " << i;
    // Element 1 waits from the start, element 0 comes at the firing point: a level
    // needs both.
    ASSERT_GE(t.enemies.size(), 2u);
    float toFiring = glm::distance(t.start.position, t.firingPoint.position);
    for (const EnemyData& e : t.enemies) {
      EXPECT_GT(glm::distance(t.start.position, e.position), toFiring);
      EXPECT_LT(glm::distance(t.firingPoint.position, e.position), kTankGunRange);
      EXPECT_TRUE(On(e.position, NavAreas::AllAreas, 2));
    }
  }
}

TEST_F(ShippedLevels, AALevelsKeepTheAircraftOverTheMapAndInRange) {
  for (int n = 1; n <= LevelCount(LevelMode::AA); ++n) {
    SCOPED_TRACE(LevelFileName(LevelMode::AA, n));
    AALevelData a;
    LevelProblems p = LoadAALevel(n, a);
    ASSERT_TRUE(p.empty()) << p.front();
    // The gun stands on the map (its emplacement's mound), neither buried nor floating.
    RaycastHit ground;
    Vec3 gun = a.gun.placement.position;
    ASSERT_TRUE(Physics::Raycast(gun + Vec3(0, 50, 0), Vec3(0, -1, 0), ground, 100, 1 << Layers::Ground));
    EXPECT_NEAR(ground.point.y, gun.y, 0.3f);
    ASSERT_GE(a.aircraft.size(), 2u);  // elements 0 and 1 fly from the start
    for (const AircraftData& c : a.aircraft) {
      const FlightPathData& f = c.flight;
      EXPECT_LE(std::abs(f.center.x) + f.radius, kMapSize / 2);
      EXPECT_LE(std::abs(f.center.z) + f.radius, kMapSize / 2);
      EXPECT_GT(f.center.y, a.gun.placement.position.y + 20);  // above the gun, never through the ground
      // The far side of the circle is within the gun's reach.
      Vec3 flat = f.center - a.gun.placement.position;
      float far = glm::length(Vec2(flat.x, flat.z)) + f.radius;
      EXPECT_LT(std::hypot(far, flat.y), a.gun.range);
    }
  }
}

// Every level is harder than the one before: more aircraft, more hit points to
// shoot through, a gun that heats faster, and shots that come at least as often
// and as hard; and the pool keeps up with continuous fire at 60 fps.
TEST_F(ShippedLevels, AALevelsGetHarderAndThePoolKeepsUpWithContinuousFire) {
  struct Load {
    size_t count = 0;
    int hp = 0;
    float damagePerSecond = 0;  // both opening aircraft at their slowest period
  };
  Load prev;
  float prevHeat = 0;
  for (int n = 1; n <= LevelCount(LevelMode::AA); ++n) {
    SCOPED_TRACE(LevelFileName(LevelMode::AA, n));
    AALevelData a;
    ASSERT_TRUE(LoadAALevel(n, a).empty());
    EXPECT_GE(a.gun.tracerPool, 8 * 60 + 4);
    Load now;
    now.count = a.aircraft.size();
    for (const AircraftData& c : a.aircraft) now.hp += c.hp;
    for (size_t i = 0; i < 2 && i < a.aircraft.size(); ++i)
      now.damagePerSecond += a.aircraft[i].damage / static_cast<float>(a.aircraft[i].fireMax);
    if (n > 1) {
      EXPECT_GT(now.count, prev.count);
      EXPECT_GT(now.hp, prev.hp);
      EXPECT_GE(now.damagePerSecond, prev.damagePerSecond);
      EXPECT_GT(a.gun.heatPerShot, prevHeat);
    }
    prev = now;
    prevHeat = a.gun.heatPerShot;
  }
}

}  // namespace
}  // namespace sc::content
