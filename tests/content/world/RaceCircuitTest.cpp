// The race circuit as the race levels use it: a closed loop of road on the navmesh
// that a car can drive all the way round, with a grid behind the start line.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/world/GameplayWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "support/SceneFixture.h"

namespace sc::content {
namespace {

constexpr int kRoad = 1 << NavAreas::Road;

Vec3 Right(Vec3 a, Vec3 b) {
  Vec3 d = glm::normalize(Vec3(b.x - a.x, 0, b.z - a.z));
  return {d.z, 0, -d.x};
}

// Ground-plane distance between segments ab and cd (zero when they cross).
float SegmentGap(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  auto point = [](Vec2 p, Vec2 s0, Vec2 s1) {
    Vec2 e = s1 - s0;
    float t = glm::clamp(glm::dot(p - s0, e) / glm::dot(e, e), 0.0f, 1.0f);
    return glm::length(p - (s0 + e * t));
  };
  Vec2 A{a.x, a.z}, B{b.x, b.z}, C{c.x, c.z}, D{d.x, d.z};
  auto cross = [](Vec2 o, Vec2 p, Vec2 q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
  if (cross(A, B, C) * cross(A, B, D) < 0 && cross(C, D, A) * cross(C, D, B) < 0) return 0;
  return std::min({point(A, C, D), point(B, C, D), point(C, A, B), point(D, A, B)});
}

TEST(RaceCircuitShape, IsAClosedLoopThatNeverRunsIntoItself) {
  const Circuit& c = RaceCircuit();
  const auto& line = c.centreline;
  ASSERT_GE(line.size(), 40u);
  EXPECT_GT(c.length, 800.0f);
  EXPECT_EQ(c.startLine, line[0]);
  const size_t n = line.size();
  for (size_t i = 0; i < n; ++i) {
    Vec3 a = line[i], b = line[(i + 1) % n];
    float step = glm::distance(a, b);
    EXPECT_GT(step, 3.0f) << i;
    EXPECT_LT(step, 12.0f) << i;  // the last point closes back onto the first
    EXPECT_LT(std::abs(a.x) + c.width, kMapSize / 2) << i;
    EXPECT_LT(std::abs(a.z) + c.width, kMapSize / 2) << i;
    // Parts of the loop that are far apart along it stay apart on the ground by
    // more than a track's width (no crossing, no two bends sharing asphalt).
    for (size_t j = i + 6; j < n; ++j) {
      if (i + n - j < 6) continue;
      EXPECT_GT(SegmentGap(a, b, line[j], line[(j + 1) % n]), c.width + 2) << i << " and " << j;
    }
  }
  // The start/finish line faces along the loop.
  Vec3 d = line[1] - line[0];
  EXPECT_NEAR(c.startYaw, std::atan2(d.x, d.z) * math::Rad2Deg, 0.01f);
}

TEST(RaceCircuitShape, GridSlotsQueueBehindTheLineOnTheTrack) {
  const Circuit& c = RaceCircuit();
  ASSERT_GE(c.grid.size(), 4u);
  Vec3 fwd{std::sin(c.startYaw * math::Deg2Rad), 0, std::cos(c.startYaw * math::Deg2Rad)};
  float prevBehind = 0;
  for (size_t k = 0; k < c.grid.size(); ++k) {
    SCOPED_TRACE(k);
    const GridSlot& g = c.grid[k];
    float behind = glm::dot(c.startLine - g.position, fwd);
    EXPECT_GT(behind, prevBehind + 1);  // pole first, every slot further back
    prevBehind = behind;
    EXPECT_LT(DistanceToRoadEdge(g.position), -2.0f);  // a car's half width inside the edge
    EXPECT_LT(std::abs(std::remainder(g.yaw - c.startYaw, 360.0f)), 15.0f);
    for (size_t m = 0; m < k; ++m) EXPECT_GT(glm::distance(g.position, c.grid[m].position), 4.0f);
  }
}

class RaceCircuitOnTheMap : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    BuildGameplayWorld(scene());
    ASSERT_TRUE(BakeGameplayNavMesh(scene()));
    Step();  // the map's colliders join the physics world
  }
};

TEST_F(RaceCircuitOnTheMap, EveryLaneIsRoadAndNothingSolidStandsOnIt) {
  const Circuit& c = RaceCircuit();
  const auto& line = c.centreline;
  const size_t n = line.size();
  int offRoad = 0, blocked = 0;
  for (size_t i = 0; i < n; ++i) {
    Vec3 a = line[i], b = line[(i + 1) % n];
    Vec3 side = Right(a, b);
    for (float lane : {-c.width * 0.5f + 1.5f, 0.0f, c.width * 0.5f - 1.5f}) {
      NavMeshHit hit;
      Vec3 p = a + side * lane;
      if (!NavMesh::SamplePosition(p, hit, 0.5f, kRoad) || hit.mask != kRoad) {
        ++offRoad;
        ADD_FAILURE() << "not road at sample " << i << " lane " << lane << " (" << p.x << ", " << p.z << ")";
      }
      RaycastHit ray;
      Vec3 from = p + Vec3(0, 0.8f, 0), d = b - a;
      if (Physics::Raycast(from, d, ray, glm::length(d))) {
        ++blocked;
        ADD_FAILURE() << (ray.object ? ray.object->name() : "?") << " on the track at sample " << i;
      }
    }
    // The track lies on the flat ground, not up a hill.
    RaycastHit ground;
    ASSERT_TRUE(Physics::Raycast(a + Vec3(0, 60, 0), Vec3(0, -1, 0), ground, 120));
    EXPECT_LT(ground.point.y, 0.5f) << i;
  }
  EXPECT_EQ(offRoad, 0);
  EXPECT_EQ(blocked, 0);
  // A lap is one path on the road alone, from the line round to the line.
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(c.grid.back().position, line[n / 2], kRoad, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  ASSERT_TRUE(NavMesh::CalculatePath(line[n / 2], c.startLine, kRoad, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
}

}  // namespace
}  // namespace sc::content
