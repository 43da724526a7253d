// The driving HUD's guidance: the map puts the world where it lies around the
// vehicle (ahead is up, right is right, far goals on the rim), its roads and its
// markers agree, the route follows the vehicle leg by leg (passing a checkpoint
// moves the highlight on), and the wrong-way warning reads the way along the
// route, with a sustained drive away to show and a sustained turn back to go.
#include <gtest/gtest.h>

#include "engine/ui/UiMesh.h"
#include "game/missions/driving/CheckPointSystem.h"
#include "game/ui/ingame/DrivingMinimap.h"
#include "game/ui/ingame/DrivingRoute.h"
#include "game/ui/ingame/WrongWayWarning.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

void ExpectNear(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

TEST(DrivingMinimapTest, TheWorldTurnsSoTheHeadingIsUpWithThePlayerInTheMiddle) {
  const Vec3 north{0, 0, 1}, east{1, 0, 0}, southWest{-1, 0, -1};
  struct Case {
    const char* what;
    Vec2 world, player;
    Vec3 forward;
    bool clamp;
    Vec2 expect;  // radius 100 for 250 m
  } cases[] = {
      {"the player is the centre", {40, -70}, {40, -70}, east, true, {0, 0}},
      {"ahead is up", {0, 100}, {0, 0}, north, true, {0, 40}},
      {"to the right is right", {100, 0}, {0, 0}, north, true, {40, 0}},
      {"behind is down", {0, -50}, {0, 0}, north, true, {0, -20}},
      {"heading east, north is on the left", {0, 100}, {0, 0}, east, true, {-40, 0}},
      {"heading east, east is up", {110, 20}, {10, 20}, east, true, {0, 40}},
      {"heading south-west, south-west is up", {-100, -100}, {0, 0}, southWest, true, {0, 56.5685f}},
      {"a far checkpoint sits on the rim", {0, 5000}, {0, 0}, north, true, {0, 100}},
      {"far diagonal on the rim", {3000, 3000}, {0, 0}, north, true, {70.7107f, 70.7107f}},
      {"unclamped, a far point stays off the rim", {0, 500}, {0, 0}, north, false, {0, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float turn = DrivingMinimap::HeadingUp(c.forward);
    ExpectNear(DrivingMinimap::MapPoint(c.world, c.player, turn, 100, 250, c.clamp), c.expect, c.what);
  }
  EXPECT_FLOAT_EQ(DrivingMinimap::HeadingUp({0, 1, 0}, 33), 33) << "a vehicle pointing at the sky keeps the last turn";
  EXPECT_FLOAT_EQ(DrivingMinimap::HeadingUp(east), 90);
}

// A delivery up a straight road north, a checkpoint every 100 m, drawn by a
// minimap built as the HUD builds it (a disc, the meshes and markers in it).
class MinimapRouteTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    SceneObject* level = Make("Level");
    cps = Make("CheckPoints", level)->AddComponent<CheckPointSystem>();
    for (int k = 1; k <= 3; ++k) {
      SceneObject* cp = Make("CheckPoint" + std::to_string(k), level);
      cp->transform().SetPosition({0, 0, 100.0f * float(k)});
      cps->CheckPoints.push_back(cp);
    }
    route = level->AddComponent<DrivingRoute>();
    std::vector<Vec2> path;
    for (int i = 0; i <= 40; ++i) path.push_back({0, 10.0f * float(i)});
    route->SetPath(path, {10, 20, 30});
    route->checkpoints = cps;

    SceneObject* disc = Make("Minimap");
    disc->AddComponent<RectTransform>()->sizeDelta = {240, 240};
    map = disc->AddComponent<DrivingMinimap>();
    map->map = disc;
    map->inset = 20;  // rim at 100
    map->range = 250;
    auto mesh = [&](const char* name) { return Make(name, disc)->AddComponent<UiMesh>(); };
    map->roads = mesh("Roads");
    map->route = mesh("Route");
    auto mark = [&](const char* name) { return Make(name, disc)->AddComponent<RectTransform>(); };
    map->marker = mark("Marker");
    map->finish = mark("Finish");
    for (const char* n : {"Later1", "Later2"}) map->later.push_back(mark(n));
    map->distanceText = Make("Distance", disc)->AddComponent<Text>();
  }
  void DriveTo(Vec3 p) {
    route->Track({p.x, p.z});
    const size_t next = route->NextLeg();
    // The next checkpoint, else the finish (as the level's RouteGuide has it).
    Vec3 goal{0, 0, 400};
    if (next < cps->CheckPoints.size()) goal = cps->CheckPoints[next]->transform().position();
    map->Show(route, p, {0, 0, 1}, goal);
  }

  CheckPointSystem* cps = nullptr;
  DrivingRoute* route = nullptr;
  DrivingMinimap* map = nullptr;
};

TEST_F(MinimapRouteTest, PassingACheckpointMovesTheHighlightAndTheMarkersOn) {
  DriveTo({0, 0, 45});
  EXPECT_EQ(map->route->first, 4u * 6) << "the route starts at the vehicle's segment";
  EXPECT_EQ(map->route->vertices.size(), 40u * 6) << "one strip along the whole path";
  ExpectNear(map->marker->anchoredPosition, {0, 22}, "the next checkpoint, 55 m ahead");
  ASSERT_TRUE(map->later[0]->object().activeSelf());
  ExpectNear(map->later[0]->anchoredPosition, {0, 62}, "the one after, 155 m ahead");
  EXPECT_FALSE(map->later[1]->object().activeSelf()) << "255 m ahead is off the map";
  EXPECT_FALSE(map->finish->object().activeSelf());
  EXPECT_EQ(map->distanceText->text, "55 m");

  // Driving up to the checkpoint without passing it keeps the highlight on its leg.
  DriveTo({0, 0, 140});
  EXPECT_EQ(map->route->first, 9u * 6) << "held at the end of the leg to the checkpoint not yet passed";
  EXPECT_EQ(map->distanceText->text, "0 m");

  cps->CheckPointHit();
  DriveTo({0, 0, 145});
  EXPECT_EQ(map->route->first, 14u * 6) << "on the next leg, the vehicle's own segment";
  ExpectNear(map->marker->anchoredPosition, {0, 22}, "the second checkpoint is next");
  ExpectNear(map->later[0]->anchoredPosition, {0, 62}, "the third follows");
  EXPECT_FALSE(map->later[1]->object().activeSelf()) << "there is no fourth";
  EXPECT_EQ(map->distanceText->text, "55 m");

  cps->CheckPointHit();
  cps->CheckPointHit();
  DriveTo({0, 0, 325});
  EXPECT_EQ(map->route->first, 32u * 6);
  EXPECT_TRUE(map->finish->object().activeSelf()) << "the finish, 75 m ahead";
  ExpectNear(map->finish->anchoredPosition, {0, 30}, "the finish");
  ExpectNear(map->marker->anchoredPosition, {0, 30}, "the finish is next");
  EXPECT_EQ(map->distanceText->text, "75 m");
}

TEST_F(MinimapRouteTest, RoadsAndMarkersShareOneTransform) {
  // Heading north-east from the side of the road: a point the mesh draws and the
  // marker of the same point must land on the same pixel.
  route->Track({30, 60});
  map->Show(route, {30, 0, 60}, {1, 0, 1}, Vec3(0, 0, 100));
  const float half = 120;  // the disc's half size: the meshes fill it
  for (UiMesh* m : {map->roads.get(), map->route.get()})
    ExpectNear(m->Place({0, 100}, half), map->marker->anchoredPosition, "the checkpoint on the map");
}

TEST_F(MinimapRouteTest, AStoredIndexPastTheEndIsTheFinishLeg) {
  cps->currentIndex = 99;
  EXPECT_EQ(route->NextLeg(), 3u);
  route->Track({0, 395});
  EXPECT_EQ(route->segment(), 39u);
  cps->currentIndex = -4;
  EXPECT_EQ(route->NextLeg(), 0u);
}

class DrivingRouteTest : public test::SceneFixture {};

TEST_F(DrivingRouteTest, AnOutAndBackRoadIsFollowedOnTheLegBeingDriven) {
  SceneObject* level = Make("Level");
  auto* cps = level->AddComponent<CheckPointSystem>();
  SceneObject* top = Make("Top", level);
  top->transform().SetPosition({0, 0, 200});
  cps->CheckPoints.push_back(top);
  auto* route = level->AddComponent<DrivingRoute>();
  // North 200 m to the checkpoint, then back south on the same road.
  std::vector<Vec2> path;
  for (int i = 0; i <= 20; ++i) path.push_back({0, 10.0f * float(i)});
  for (int i = 19; i >= 0; --i) path.push_back({0, 10.0f * float(i)});
  route->SetPath(path, {20});
  route->checkpoints = cps;

  route->Track({1, 105});
  EXPECT_EQ(route->segment(), 10u);
  EXPECT_GT(route->PointAhead({1, 105}, 30).y, 125) << "on the way up, the way is north";
  EXPECT_NEAR(route->PointAhead({1, 105}, 500).y, 200, 1e-3f) << "no further than the checkpoint";
  EXPECT_NEAR(route->MetresToLegEnd({1, 105}), 95, 1e-3f);

  cps->CheckPointHit();
  route->Track({1, 105});
  EXPECT_EQ(route->segment(), 29u) << "the same place, on the way back";
  EXPECT_LT(route->PointAhead({1, 105}, 30).y, 80) << "on the way back, the way is south";
  EXPECT_NEAR(route->MetresToLegEnd({1, 105}), 105, 1e-3f);
}

class WrongWayTest : public test::SceneFixture {};

TEST_F(WrongWayTest, TheWayIsAlongTheRouteNotStraightToTheCheckpoint) {
  // A hairpin: north 100 m, across 20 m, back south to the checkpoint at (20, 0),
  // which from the first straight lies behind the vehicle.
  auto* route = Make("Level")->AddComponent<DrivingRoute>();
  std::vector<Vec2> path;
  for (int i = 0; i <= 10; ++i) path.push_back({0, 10.0f * float(i)});
  path.push_back({10, 100});
  for (int i = 10; i >= 0; --i) path.push_back({20, 10.0f * float(i)});
  route->SetPath(path, {});
  const Vec3 at{0, 0, 50}, checkpoint{20, 0, 0}, north{0, 0, 1}, south{0, 0, -1};
  route->Track({at.x, at.z});
  struct Case {
    const char* what;
    const DrivingRoute* route;
    Vec3 forward;
    bool away, towards;
  } cases[] = {
      {"up the first straight is the way", route, north, false, true},
      {"back down it is the wrong way", route, south, true, false},
      {"without a route the checkpoint behind looks like the way back", nullptr, south, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto cos = WrongWayWarning::WayCos(c.route, at, c.forward, checkpoint, 30);
    ASSERT_TRUE(cos);
    EXPECT_EQ(*cos < -0.5f, c.away);
    EXPECT_EQ(*cos > 0, c.towards);
  }
  EXPECT_FALSE(WrongWayWarning::WayCos(route, at, {0, 1, 0}, checkpoint, 30)) << "no heading on the ground";
}

TEST_F(WrongWayTest, ShowsAfterASustainedDriveAwayAndClearsOnTheTurnBack) {
  auto* w = Make("Guide")->AddComponent<WrongWayWarning>();
  const float dt = 0.1f;
  for (int i = 0; i < 14; ++i) EXPECT_FALSE(w->Step(true, false, dt)) << i;  // 1.4 s
  EXPECT_TRUE(w->Step(true, false, dt)) << "at 1.5 s away";
  EXPECT_TRUE(w->Step(false, false, dt)) << "sideways keeps it";
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(w->Step(false, true, dt));
  EXPECT_FALSE(w->Step(false, true, dt)) << "half a second towards the goal clears it";

  // A short wiggle away (a hairpin) never warns.
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(w->Step(true, false, dt));
    EXPECT_FALSE(w->Step(false, true, dt));
  }
}

}  // namespace
}  // namespace sc
