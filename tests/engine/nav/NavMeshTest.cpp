// Navmesh bake and queries on small test maps.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshWorld.h"
#include "support/SceneFixture.h"

namespace sc::test {
namespace {

// Builds small grounds and blocks in code, bakes them into the scene's navmesh and checks queries
// and walking agents against the known layout. Most tests call BakeTestMap first and then ask
// NavMesh for near points, paths or the triangulation; a test starts with no mesh, and until a
// bake succeeds the queries find nothing. The agent tests set a destination, step the scene and
// watch the object's transform.
MeshRef Quad(float x0, float z0, float x1, float z1, float y) {
  auto m = std::make_shared<Mesh>();
  m->vertices = {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}};
  // Wound so that both triangles face up: the edges (0, 0, 1) and (1, 0, 1) have the cross product
  // (0, 1, 0). Swapping just one pair of bounds in a call would turn the quad over.
  m->indices = {0, 1, 2, 0, 2, 3};
  return m;
}

MeshRef Block(Vec3 lo, Vec3 hi) {
  auto m = std::make_shared<Mesh>();
  // The bits of i pick the corner: 1 for high x, 2 for high y, 4 for high z. Corner 5 is therefore
  // high x, low y, high z.
  for (int i = 0; i < 8; ++i)
    m->vertices.push_back({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
  // Two triangles for each of the six faces, in the order low z, high z, bottom, top, low x, high
  // x.
  m->indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
  return m;
}

NavMeshBuildSettings Fine() {
  NavMeshBuildSettings s;
  s.cellSize = 0.25f;
  s.cellHeight = 0.2f;
  // Two cells of 0.25 m, so the clearance kept from walls and edges shows up on the grid.
  s.agentRadius = 0.5f;
  s.tileSize = 64;
  return s;
}

// Does the segment a-b pass through the box lo-hi (on the ground plane)?
bool Crosses(Vec3 a, Vec3 b, Vec2 lo, Vec2 hi) {
  // Samples 101 points, both ends included; on a 20 m segment they lie 0.2 m apart, close enough
  // against a 10 m block.
  for (int i = 0; i <= 100; ++i) {
    Vec3 p = a + (b - a) * (i / 100.0f);
    // The y of the two Vec2 corners bounds z. The comparisons are strict, so a path that runs
    // along the border does not count as crossing.
    if (p.x > lo.x && p.x < hi.x && p.z > lo.y && p.z < hi.y) return true;
  }
  return false;
}

class NavMeshTest : public SceneFixture {
 protected:
  // A 40 m square of ground with a 10 x 10 m block in the middle and a road strip
  // (area "Road") along the east side from x = 12 to 16.
  void BakeTestMap() {
    // The road lies 0.05 m above the ground, less than one 0.2 m cell of height, so agents can
    // step onto it. The block is given as not walkable, which keeps its top out of the mesh as
    // well.
    std::vector<NavMeshBuildSource> sources = {
        {Quad(-20, -20, 20, 20, 0), Mat4(1), NavAreas::Walkable},
        {Block({-5, 0, -5}, {5, 3, 5}), Mat4(1), NavAreas::NotWalkable},
        {Quad(12, -20, 16, 20, 0.05f), Mat4(1), NavAreas::Road},
    };
    // A failed ASSERT leaves just this helper: the calling test is marked as failed but still runs
    // on without a mesh.
    ASSERT_TRUE(NavMesh::BakeFromSources(scene(), sources, Fine()));
  }
};

TEST_F(NavMeshTest, PathGoesAroundTheObstacle) {
  BakeTestMap();
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-12, 0, 0}, {8, 0, 0}, NavAreas::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  // The straight line at z = 0 runs through the block, so the path needs at least one corner
  // between its ends.
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().x, -12, 0.3f);
  EXPECT_NEAR(path.corners.back().x, 8, 0.3f);
  // With 0.5 m clearance the shortest way round is about 8.5 + 11 + 6.0 = 25.6 m, against 20 m
  // straight through, which is where the limits below come from.
  float length = 0;
  for (size_t i = 1; i < path.corners.size(); ++i) {
    EXPECT_FALSE(Crosses(path.corners[i - 1], path.corners[i], {-5, -5}, {5, 5})) << "segment " << i;
    length += glm::length(path.corners[i] - path.corners[i - 1]);
  }
  EXPECT_GT(length, 20.5f);  // longer than the straight line through the block
  EXPECT_LT(length, 26.0f);  // but not a wild detour
  for (const Vec3& c : path.corners) EXPECT_NEAR(c.y, 0, 0.3f);
}

TEST_F(NavMeshTest, NearestPointRespectsTheAreaMask) {
  BakeTestMap();
  const int road = 1 << NavMesh::GetAreaFromName("Road");
  // Areas 3 and 4 are neighbours, so shifting 3 (binary 11) by 3 sets the bits of both CoinArea
  // and Road.
  const int coinOrRoad = 3 << NavMesh::GetAreaFromName("CoinArea");
  struct Case {
    const char* name;
    Vec3 p;
    // The road begins at x = 12, so it is 4 m from x = 8 and within a radius of 6, but 22 m from x
    // = -10 and out of reach of 5. The middle of the block is 5 m from the nearest ground.
    float radius;
    int mask;
    bool found;
    int area;
  } cases[] = {
      {"ground under the point", {-10, 0, 10}, 2, NavAreas::AllAreas, true, NavAreas::Walkable},
      {"road too far for the radius", {-10, 0, 10}, 5, road, false, 0},
      {"road within reach", {8, 0, 10}, 6, road, true, NavAreas::Road},
      {"coin-or-road mask finds road", {8, 0, 10}, 6, coinOrRoad, true, NavAreas::Road},
      {"walkable only, on the road", {14, 0, 10}, 0.5f, 1 << NavAreas::Walkable, false, 0},
      {"inside the block there is no mesh", {0, 0, 0}, 1, NavAreas::AllAreas, false, 0},
      {"empty mask", {-10, 0, 10}, 5, 0, false, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshHit hit;
    bool found = NavMesh::SamplePosition(c.p, hit, c.radius, c.mask);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(hit.hit, c.found);
    if (found) {
      // The hit reports the one area that was found, not the mask asked for: the coin-or-road
      // query comes back with the road's bit alone.
      EXPECT_EQ(hit.mask, 1 << c.area);
      EXPECT_LE(hit.distance, c.radius);
      EXPECT_NEAR(glm::length(hit.position - c.p), hit.distance, 1e-3f);
      if (c.area == NavAreas::Road) {
        // Borders follow the 0.25 m cells, so the road's edge may be off by about one cell.
        EXPECT_GE(hit.position.x, 12 - 0.3f);
      }
    } else {
      // A miss gives back the point asked about and an infinite distance, so a caller that
      // compares distances never takes it for a near hit.
      EXPECT_EQ(hit.position, c.p);  // never garbage
      EXPECT_TRUE(std::isinf(hit.distance));
    }
  }
}

TEST_F(NavMeshTest, PathOverAnAreaMaskStaysOnIt) {
  BakeTestMap();
  NavMeshPath path;
  const int road = 1 << NavAreas::Road;
  ASSERT_TRUE(NavMesh::CalculatePath({14, 0, -15}, {14, 0, 15}, road, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  for (const Vec3& c : path.corners) EXPECT_GE(c.x, 11.9f);
  // From the ground onto the road-only mesh: no start polygon, no path.
  EXPECT_FALSE(NavMesh::CalculatePath({-15, 0, 0}, {14, 0, 0}, road, path));
  // The same path object held the corners of the first call, so this also shows that a failed
  // query clears it.
  EXPECT_TRUE(path.corners.empty());
  EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshTest, UnreachableGoalGivesAPartialPath) {
  std::vector<NavMeshBuildSource> islands = {
      {Quad(-20, -5, -5, 5, 0), Mat4(1), NavAreas::Walkable},
      {Quad(5, -5, 20, 5, 0), Mat4(1), NavAreas::Walkable},
  };
  ASSERT_TRUE(NavMesh::BakeFromSources(scene(), islands, Fine()));
  NavMeshPath path;
  // A partial path still returns true, so a caller that must reach the goal has to look at the
  // status too.
  ASSERT_TRUE(NavMesh::CalculatePath({-15, 0, 0}, {15, 0, 0}, NavAreas::AllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
  // The islands are 10 m apart, from x = -5 to 5, so the path has to end on the near one.
  EXPECT_LT(path.corners.back().x, -4);
}

TEST_F(NavMeshTest, TriangulationCoversTheAreas) {
  BakeTestMap();
  NavMeshTriangulation tri = NavMesh::CalculateTriangulation();
  ASSERT_FALSE(tri.indices.empty());
  ASSERT_EQ(tri.indices.size() % 3, 0u);
  // One area for each triangle, that is for every three indices.
  ASSERT_EQ(tri.areas.size(), tri.indices.size() / 3);
  bool road = false, ground = false;
  for (int a : tri.areas) {
    road |= a == NavAreas::Road;
    ground |= a == NavAreas::Walkable;
    EXPECT_NE(a, NavAreas::NotWalkable);
  }
  EXPECT_TRUE(road && ground);
  // Asked again into the same lists: the same triangles, not twice as many.
  NavMeshTriangulation again;
  NavMesh::CalculateTriangulation(again);
  NavMesh::CalculateTriangulation(again);
  EXPECT_EQ(again.vertices.size(), tri.vertices.size());
  EXPECT_EQ(again.indices, tri.indices);
  EXPECT_EQ(again.areas, tri.areas);
  // The cast turns a negative index into a huge number, so this one check catches both ends of the
  // range.
  for (int i : tri.indices) ASSERT_LT(static_cast<size_t>(i), tri.vertices.size());
  for (const Vec3& v : tri.vertices) {
    EXPECT_LE(std::fabs(v.x), 20.01f);
    // The box is half a metre smaller than the block on each side, which leaves room for the
    // border's cell steps.
    EXPECT_FALSE(v.x > -4.5f && v.x < 4.5f && v.z > -4.5f && v.z < 4.5f);  // nothing on or in the block
  }
}

TEST_F(NavMeshTest, QueriesWithoutAMeshFindNothing) {
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::baked());
  EXPECT_FALSE(NavMesh::SamplePosition({1, 2, 3}, hit, 100, NavAreas::AllAreas));
  EXPECT_FALSE(hit.hit);
  EXPECT_EQ(hit.position, Vec3(1, 2, 3));
  NavMeshPath path;
  // Filled beforehand, so an empty list afterwards proves that the failed query cleared it.
  path.corners.push_back({9, 9, 9});
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, NavAreas::AllAreas, path));
  EXPECT_TRUE(path.corners.empty());
  EXPECT_TRUE(NavMesh::CalculateTriangulation().vertices.empty());
  NavMeshTriangulation stale;
  stale.vertices.push_back({1, 2, 3});
  stale.indices.push_back(0);
  NavMesh::CalculateTriangulation(stale);
  EXPECT_TRUE(stale.vertices.empty() && stale.indices.empty() && stale.areas.empty());
  // Nothing walkable: the bake says so and the scene still has no mesh.
  EXPECT_FALSE(NavMesh::BakeFromSources(scene(), {{Block({0, 0, 0}, {1, 1, 1}), Mat4(1), NavAreas::NotWalkable}}));
  // A bake that finds nothing to walk on returns false, leaves a message in the log and sets no
  // mesh.
  EXPECT_TRUE(Log::Contains("navmesh bake"));
  EXPECT_FALSE(NavMesh::baked());
}

TEST_F(NavMeshTest, BadInputIsRefusedNotIndexed) {
  BakeTestMap();
  NavMeshHit hit;
  // Comparisons with NaN are false, so a plain range check could let it through; it has to be
  // refused by itself.
  EXPECT_FALSE(NavMesh::SamplePosition({NAN, 0, 0}, hit, 5, NavAreas::AllAreas));
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, -1, NavAreas::AllAreas));
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::CalculatePath({-12, 0, 0}, {INFINITY, 0, 0}, NavAreas::AllAreas, path));
  // This goal is far from any mesh, so there is no polygon to aim at and the call fails. A goal
  // that lies on the mesh but cannot be reached gives a partial path instead.
  EXPECT_FALSE(NavMesh::CalculatePath({-12, 0, 0}, {500, 0, 500}, NavAreas::AllAreas, path));
  // A source whose triangles point past its vertices and whose area is out of range.
  auto broken = std::make_shared<Mesh>(*Quad(-5, -5, 5, 5, 0));
  // The quad has four vertices, so index 99 points far past them.
  broken->indices.insert(broken->indices.end(), {0, 1, 99});
  // The bake still succeeds: the bad triangle costs a log message, and area 77 ends up as
  // Walkable, as the last query shows.
  EXPECT_TRUE(NavMesh::BakeFromSources(scene(), {{broken, Mat4(1), 77}}, Fine()));
  EXPECT_TRUE(Log::Contains("index past"));
  EXPECT_TRUE(Log::Contains("outside 0..15"));
  EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, 1 << NavAreas::Walkable));
}

TEST_F(NavMeshTest, FlatPolygonsWithoutDetail) {
  NavMeshBuildSettings s = Fine();
  s.detailSampleDistance = 0;
  ASSERT_TRUE(NavMesh::BakeFromSources(scene(), {{Quad(-20, -20, 20, 20, 1), Mat4(1), NavAreas::Walkable}}, s));
  NavMeshHit hit;
  // The query point is a metre below the quad at y = 1, so the height checked below has to come
  // from the mesh and not from the query.
  ASSERT_TRUE(NavMesh::SamplePosition({3, 0, 3}, hit, 2, NavAreas::AllAreas));
  EXPECT_NEAR(hit.position.y, 1, 0.3f);
}

TEST_F(NavMeshTest, AreaNames) {
  EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
  EXPECT_EQ(NavMesh::GetAreaFromName("Not Walkable"), 1);
  EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
  EXPECT_EQ(NavMesh::GetAreaFromName("CoinArea"), 3);
  EXPECT_EQ(NavMesh::GetAreaFromName("Road"), 4);
  // Names match by exact case and an unknown one gives -1. Check for that before shifting by the
  // result, since a shift by a negative count is undefined.
  EXPECT_EQ(NavMesh::GetAreaFromName("road"), -1);
}

TEST_F(NavMeshTest, BakeReadsActiveSourcesInTheScene) {
  SceneObject* ground = Make("Ground");
  // The mesh is built around the origin, so finding ground at x = 100 shows that the bake applies
  // the object's transform.
  ground->transform().SetPosition({100, 0, 0});
  auto* src = ground->AddComponent<NavMeshSource>();
  src->mesh = Quad(-10, -10, 10, 10, 0);
  SceneObject* hidden = Make("Hidden");
  hidden->AddComponent<NavMeshSource>()->mesh = Quad(-10, -10, 10, 10, 0);
  // This quad would cover the origin, so the miss there at the end proves that inactive objects
  // are left out.
  hidden->SetActive(false);
  ASSERT_TRUE(NavMesh::Bake(scene(), Fine()));
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({100, 0, 0}, hit, 1, NavAreas::AllAreas));
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, NavAreas::AllAreas));
}

class AgentTest : public NavMeshTest {};

TEST_F(AgentTest, WalksAroundTheObstacleOnTheSurfaceAndStops) {
  BakeTestMap();
  SceneObject* o = Make("Soldier");
  o->transform().SetPosition({-12, 0, 0.5f});
  auto* agent = o->AddComponent<NavMeshAgent>();
  agent->speed = 4;
  agent->stoppingDistance = 0.5f;
  ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
  EXPECT_TRUE(agent->hasPath());
  EXPECT_GT(agent->remainingDistance(), 20);
  float maxSpeed = 0;
  // The limit of 900 frames, 15 s at 60 a second, just ends a run that gets stuck: about 25 m at 4
  // m/s takes a little over 6 s.
  for (int i = 0; i < 60 * 15 && agent->hasPath(); ++i) {
    Step();
    Vec3 p = o->transform().position();
    ASSERT_FALSE(p.x > -5 && p.x < 5 && p.z > -5 && p.z < 5) << "walked into the block at frame " << i;
    EXPECT_NEAR(p.y, 0, 0.3f);
    maxSpeed = std::max(maxSpeed, glm::length(agent->velocity()));
  }
  EXPECT_FALSE(agent->hasPath());
  // The agent may stop 0.5 m short of the goal; the rest is slack for braking.
  EXPECT_LT(glm::length(o->transform().position() - Vec3(8, 0, 0)), 0.8f);
  EXPECT_LE(maxSpeed, 4.2f);
  // Together with the limit above, this shows that the agent gets up to nearly its speed of 4 and
  // does not overshoot it by more than 5 percent.
  EXPECT_GT(maxSpeed, 3.5f);
  // Facing roughly the way it last walked (east, towards +x).
  EXPECT_GT(o->transform().forward().x, 0.3f);
  // The path is dropped on arrival while the agent may still be slowing down, so it gets some
  // frames to come to rest.
  Step(30);
  EXPECT_LT(glm::length(agent->velocity()), 0.1f);
}

TEST_F(AgentTest, WithoutAMeshItStaysPut) {
  SceneObject* o = Make("Soldier");
  o->transform().SetPosition({3, 1, 3});
  auto* agent = o->AddComponent<NavMeshAgent>();
  EXPECT_FALSE(agent->SetDestination({10, 0, 0}));
  Step(10);
  // Compared exactly: with no mesh to stand on, the agent must not touch the transform at all, not
  // even its height.
  EXPECT_EQ(o->transform().position(), Vec3(3, 1, 3));
  EXPECT_FALSE(agent->hasPath());
}

TEST_F(AgentTest, StoppedAgentsHoldAndWarpJumps) {
  BakeTestMap();
  SceneObject* o = Make("Soldier");
  o->transform().SetPosition({-12, 0, 10});
  auto* agent = o->AddComponent<NavMeshAgent>();
  agent->isStopped = true;
  // A stopped agent still accepts a destination and keeps it, so clearing isStopped below is
  // enough to set it walking.
  ASSERT_TRUE(agent->SetDestination({-12, 0, -10}));
  Step(60);
  EXPECT_NEAR(o->transform().position().z, 10, 0.05f);
  agent->isStopped = false;
  Step(30);
  EXPECT_LT(o->transform().position().z, 9);
  // The target is 3 m up; Warp puts the agent on the mesh below it, here the road at y = 0.05, and
  // drops the path it was on.
  ASSERT_TRUE(agent->Warp({14, 3, 0}));
  EXPECT_NEAR(o->transform().position().y, 0.05f, 0.3f);
  EXPECT_FALSE(agent->hasPath());
  // Sent to its own spot it simply stands.
  ASSERT_TRUE(agent->SetDestination(o->transform().position()));
  // Success without a path means the agent is already there, so code that waits for hasPath to
  // turn false goes on at once.
  EXPECT_FALSE(agent->hasPath());
}

}  // namespace
}  // namespace sc::test
