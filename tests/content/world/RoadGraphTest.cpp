// Ways along the roads: between every two checkpoints of every shipped delivery
// (and from the start and on to the finish) there is one, and every metre of it
// lies on a road; ends off the roads have none.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "content/levels/LevelLoader.h"
#include "content/world/RoadGraph.h"
#include "content/world/Roads.h"

namespace sc::content {
namespace {

bool OnRoad(Vec3 p) { return DistanceToRoadEdge(p, true) <= 0.25f; }

// The first point of `line`, sampled every 2 m, that is off every road ("" if
// none). A level may put its start or finish in a yard beside the road: a
// segment from an end off the road is its short way onto it, not checked.
std::string OffRoad(const std::vector<Vec3>& line) {
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    if (!OnRoad(line[i]) || !OnRoad(line[i + 1])) {
      if ((i != 0 && i + 2 != line.size()) || glm::distance(line[i], line[i + 1]) > kRoadSnap)
        return "a point in the middle off the road, after point " + std::to_string(i);
      continue;
    }
    const float len = glm::distance(line[i], line[i + 1]);
    const int steps = std::max(1, int(std::ceil(len / 2)));
    for (int k = 0; k <= steps; ++k) {
      const Vec3 p = line[i] + (line[i + 1] - line[i]) * (float(k) / float(steps));
      if (!OnRoad(p))
        return "(" + std::to_string(p.x) + ", " + std::to_string(p.z) + ") after point " + std::to_string(i);
    }
  }
  return "";
}

float Length(const std::vector<Vec3>& line) {
  float m = 0;
  for (size_t i = 0; i + 1 < line.size(); ++i) m += glm::distance(line[i], line[i + 1]);
  return m;
}

TEST(RoadPathTest, EveryLegOfEveryShippedDeliveryFollowsTheRoads) {
  int deliveries = 0;
  for (int n = 1; n <= LevelCount(LevelMode::Driving); ++n) {
    DrivingLevelData d;
    ASSERT_TRUE(LoadDrivingLevel(n, d).empty()) << n;
    if (d.mission.kind != "delivery") continue;
    ++deliveries;
    std::vector<Vec3> stops{d.start.position};
    for (const CheckpointData& c : d.mission.checkpoints) stops.push_back(c.position);
    stops.push_back(d.finish.position);
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "driving " << n << ", leg " << i + 1);
      const std::vector<Vec3> path = RoadPath(stops[i], stops[i + 1]);
      ASSERT_GE(path.size(), 2u) << "no way along the roads";
      EXPECT_NEAR(path.front().x, stops[i].x, 1e-3f);
      EXPECT_NEAR(path.back().z, stops[i + 1].z, 1e-3f);
      EXPECT_EQ(OffRoad(path), "");
      // A way along the roads is never shorter than the straight line, and
      // never a detour round the map.
      const float straight = glm::distance(Vec2(stops[i].x, stops[i].z), Vec2(stops[i + 1].x, stops[i + 1].z));
      EXPECT_GE(Length(path), straight - 1e-2f);
      EXPECT_LE(Length(path), straight * 2 + 100);
    }
  }
  EXPECT_GE(deliveries, 5);
}

TEST(RoadPathTest, TurnsAtTheJunctionInsteadOfCuttingAcross) {
  // From the main road's south end to the east end of the village high street:
  // up the main road and right at the junction, an L, not the diagonal.
  const std::vector<Vec3> path = RoadPath({0, 0, -280}, {290, 0, 100});
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(OffRoad(path), "");
  EXPECT_GT(Length(path), 380 + 290 - 30);
}

TEST(RoadPathTest, EndsOffTheRoadsHaveNoWay) {
  EXPECT_TRUE(RoadPath({-200, 0, 30}, {0, 0, 0}).empty()) << "in the fields west of the base";
  EXPECT_TRUE(RoadPath({0, 0, 0}, {5000, 0, 5000}).empty()) << "off the map";
  const std::vector<Vec3> legs = RoadRoute({{0, 0, -280}, {-200, 0, 30}, {0, 0, 250}});
  ASSERT_GE(legs.size(), 3u);
  EXPECT_NEAR(legs[1].x, -200, 1e-3f) << "a leg with no way is a straight line";
}

}  // namespace
}  // namespace sc::content
