// The map's roads as the levels and the free-roam coins rely on them: each road is
// its navigation area edge to edge, nothing solid stands on any of them, they all
// join up, they lead to the places, and the river can only be crossed on a bridge.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/world/GameplayWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "support/SceneFixture.h"

namespace sc::content {
namespace {

constexpr int kRoads = (1 << NavAreas::Road) | (1 << NavAreas::CoinArea);

class RoadNetworkOnTheMap : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    BuildGameplayWorld(scene());
    ASSERT_TRUE(BakeGameplayNavMesh(scene()));
    Step();  // the map's colliders join the physics world
  }
  static std::string Blocked(Vec3 from, Vec3 to) {
    RaycastHit hit;
    Vec3 d = to - from;
    if (Physics::Raycast(from + Vec3(0, 0.8f, 0), d, hit, glm::length(d))) return hit.object ? hit.object->name() : "?";
    return "";
  }
  static int AreaAt(Vec3 p) {
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(p, hit, 0.5f, NavAreas::AllAreas)) return -1;
    for (int a = 0; a < NavAreas::Count; ++a)
      if (hit.mask == 1 << a) return a;
    return -1;
  }
};

TEST_F(RoadNetworkOnTheMap, EveryRoadIsItsAreaAcrossAndClearAlong) {
  for (const RoadLine& r : RoadNetwork()) {
    SCOPED_TRACE(r.name);
    const auto& p = r.points;
    const size_t segs = r.loop ? p.size() : p.size() - 1;
    int wrongArea = 0, blocked = 0;
    for (size_t i = 0; i < segs; ++i) {
      Vec3 a = p[i], b = p[(i + 1) % p.size()];
      Vec3 d = glm::normalize(b - a), side{d.z, 0, -d.x};
      std::vector<float> lanes{0};
      if (r.surface == Surface::Asphalt) lanes = {-r.width * 0.5f + 1.5f, 0, r.width * 0.5f - 1.5f};
      for (float lane : lanes) {
        Vec3 from = a + side * lane, to = b + side * lane;
        // Paved roads are their area (a junction may be the other road's area);
        // a dirt track is at least on the mesh.
        int area = AreaAt(from);
        bool ok = r.surface == Surface::Dirt ? area >= 0 : (area == NavAreas::Road || area == NavAreas::CoinArea);
        if (!ok && ++wrongArea <= 3) ADD_FAILURE() << "area " << area << " at " << from.x << ", " << from.z;
        std::string hit = Blocked(from, to);
        if (!hit.empty() && ++blocked <= 3) ADD_FAILURE() << hit << " on the road at " << from.x << ", " << from.z;
      }
    }
    // Most of a road carries its own area (a coin road is coin-eligible); where
    // it meets another road it may take that one's.
    int own = 0, samples = 0;
    for (size_t i = 0; i < segs; ++i) {
      Vec3 a = p[i], b = p[(i + 1) % p.size()];
      for (float t = 0; t < glm::distance(a, b); t += 10, ++samples)
        own += AreaAt(a + glm::normalize(b - a) * t) == r.navArea;
    }
    EXPECT_GT(own, samples * 3 / 4) << "area " << r.navArea;
  }
}

TEST_F(RoadNetworkOnTheMap, RoadsJoinUpAndLeadToThePlaces) {
  // Every road end is reachable from the base gate over roads alone.
  const Vec3 base{0, 0, 5};
  for (const RoadLine& r : RoadNetwork()) {
    if (r.surface != Surface::Asphalt) continue;
    for (Vec3 end : {r.points.front(), r.points[r.points.size() / 2], r.points.back()}) {
      NavMeshPath path;
      EXPECT_TRUE(NavMesh::CalculatePath(base, end, kRoads, path)) << r.name;
      EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete) << r.name << " at " << end.x << ", " << end.z;
    }
  }
  // Each place a player is sent to has a paved road close by.
  struct Place {
    const char* name;
    Vec3 at;
    float within;
  };
  const Place places[] = {
      {"base gate", {-12, 0, 5}, 8},
      {"hangar", {-48, 0, 40}, 25},
      {"depot", {-270, 0, -100}, 30},
      {"village square", {150, 0, 36}, 15},
      {"church", {150, 0, 5}, 40},
      {"tank range", {-232, 0, 200}, 10},
      {"emplacement", {220, 0, -180}, 50},
      {"quarry", {330, 0, -370}, 30},
      {"circuit grid", RaceCircuit().grid[0].position, 6},
  };
  for (const Place& p : places) EXPECT_LT(DistanceToRoadEdge(p.at), p.within) << p.name;
}

TEST_F(RoadNetworkOnTheMap, TheRiverIsCrossedOnlyOnTheBridges) {
  // Straight across the water away from the bridges: the bank stops a vehicle and
  // the navmesh has a hole.
  for (float x : {-300.0f, -150.0f, 60.0f, 200.0f, 400.0f}) {
    SCOPED_TRACE(x);
    Vec3 north{x, 0, -110}, south{x, 0, -230};
    EXPECT_NE(Blocked(north, south), "");
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::Raycast(north, south, hit, NavAreas::AllAreas));
    // Going round by a bridge is still possible, and longer than the straight line.
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(north, south, NavAreas::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    float length = 0;
    for (size_t i = 0; i + 1 < path.corners.size(); ++i) length += glm::distance(path.corners[i], path.corners[i + 1]);
    EXPECT_GT(length, glm::distance(north, south) + 10);
  }
}

TEST_F(RoadNetworkOnTheMap, DrivableHillsAreOnTheMeshAndSteepOnesAreNot) {
  NavMeshHit hit;
  // The emplacement's mound top (the gun stands at 6 m).
  ASSERT_TRUE(NavMesh::SamplePosition({210, 6, -180}, hit, 1.5f, NavAreas::AllAreas));
  EXPECT_NEAR(hit.position.y, 6, 0.6f);
  // A low rolling hill's top, 5 m up.
  ASSERT_TRUE(NavMesh::SamplePosition({90, 5, -60}, hit, 1.5f, NavAreas::AllAreas));
  EXPECT_NEAR(hit.position.y, 5, 0.6f);
  // The ridge: its summit is not a place the mesh reaches.
  EXPECT_FALSE(NavMesh::SamplePosition({400, 38, 20}, hit, 3, NavAreas::AllAreas));
}

}  // namespace
}  // namespace sc::content
