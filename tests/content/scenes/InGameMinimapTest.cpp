// The route every shipped driving level gives the HUD's map: from the start to
// the finish along the roads, passing each checkpoint in order where the path
// comes by it; free roam has none.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "content/levels/LevelLoader.h"
#include "content/scenes/InGameMinimap.h"
#include "content/world/Roads.h"
#include "game/ui/ingame/DrivingRoute.h"
#include "support/SceneFixture.h"

namespace sc::content {
namespace {

class LevelRouteTest : public test::SceneFixture {};

TEST_F(LevelRouteTest, EveryShippedLevelsRouteRunsOnTheRoadsThroughItsCheckpoints) {
  for (int n = 1; n <= LevelCount(LevelMode::Driving); ++n) {
    SCOPED_TRACE(testing::Message() << "driving " << n);
    DrivingLevelData d;
    ASSERT_TRUE(LoadDrivingLevel(n, d).empty());
    DrivingRoute* r = BuildDrivingRoute(*Make("Level" + std::to_string(n)), d);
    ASSERT_TRUE(r);
    const std::vector<Vec2>& path = r->path();
    if (d.mission.kind == "freeroam") {
      EXPECT_TRUE(path.empty());
      continue;
    }
    ASSERT_GE(path.size(), 2u);
    EXPECT_LT(glm::distance(path.front(), Vec2(d.start.position.x, d.start.position.z)), 1e-3f);
    EXPECT_LT(glm::distance(path.back(), Vec2(d.finish.position.x, d.finish.position.z)), 1e-3f);
    // Between two points on the roads the path keeps to them; a point off the
    // roads is one of the level's own (its start in a yard, a route point of a
    // leg across the fields), never one the roads added.
    std::vector<Vec2> own{{d.start.position.x, d.start.position.z}, {d.finish.position.x, d.finish.position.z}};
    for (const Vec3& p : d.mission.kind == "race" ? d.mission.raceWaypoints : d.route) own.push_back({p.x, p.z});
    auto onRoad = [](Vec2 p) { return DistanceToRoadEdge({p.x, 0, p.y}, true) <= 0.25f; };
    for (size_t i = 0; i + 1 < path.size(); ++i) {
      if (!onRoad(path[i])) {
        EXPECT_TRUE(std::any_of(own.begin(), own.end(), [&](Vec2 o) { return glm::distance(o, path[i]) < 1e-3f; }))
            << path[i].x << ", " << path[i].y << " is off the road and not the level's";
        continue;
      }
      if (!onRoad(path[i + 1])) continue;
      for (float t : {0.25f, 0.5f, 0.75f}) {
        const Vec2 p = path[i] + (path[i + 1] - path[i]) * t;
        ASSERT_TRUE(onRoad(p)) << "off the road at " << p.x << ", " << p.y;
      }
    }
    const std::vector<size_t>& at = r->checkpointAt();
    ASSERT_EQ(at.size(), d.mission.kind == "race" ? 0u : d.mission.checkpoints.size());
    for (size_t k = 0; k < at.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "checkpoint " << k + 1);
      if (k > 0) {
        EXPECT_GT(at[k], at[k - 1]) << "in driving order";
      }
      const Vec3 c = d.mission.checkpoints[k].position;
      EXPECT_LT(glm::distance(path[at[k]], Vec2(c.x, c.z)), 8.0f);
    }
  }
}

TEST(CheckpointPointsTest, ACheckpointPassedTwiceIsTakenOnTheFirstPass) {
  // North 100 m and back down the same road; the checkpoints stand at 50 m (passed
  // on the way up and again on the way down) and at the top.
  std::vector<Vec2> path;
  for (int i = 0; i <= 10; ++i) path.push_back({0, 10.0f * float(i)});
  for (int i = 9; i >= 0; --i) path.push_back({0.5f, 10.0f * float(i)});
  std::vector<CheckpointData> cps(3);
  cps[0].position = {0, 0, 50};
  cps[1].position = {0, 0, 100};
  cps[2].position = {0, 0, 50};
  EXPECT_EQ(CheckpointPoints(path, cps), (std::vector<size_t>{5, 10, 15}));
}

}  // namespace
}  // namespace sc::content
