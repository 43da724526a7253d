// Free roam: the welcome lines and no time limit, a coin 10 s after the start and
// 10 s after each spawn, a guide line from the vehicle to the coin, and the pay-out
// of 200 per large coin (once, however many colliders touch it) and 50 per small.
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/nav/NavMesh.h"
#include "game/core/PrefKeys.h"
#include "game/missions/driving/DrivingFixture.h"
#include "game/missions/driving/FreeRoamManager.h"
#include "game/missions/driving/FreeRoamScoreLarge.h"

namespace sc {
namespace {

MeshRef Quad(float x0, float z0, float x1, float z1, float y) {
  auto m = std::make_shared<Mesh>();
  m->vertices = {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}};
  m->indices = {0, 1, 2, 0, 2, 3};
  return m;
}

class FreeRoamManagerTest : public test::DrivingFixture {
 protected:
  void SetUp() override {
    DrivingFixture::SetUp();
    Prefs::SetInt(keys::Coins, 500);
    coinTemplate = Templates::Register("LargeCoin", [](Scene& s) {
      SceneObject* o = s.CreateObject("LargeCoin");
      auto* sphere = o->AddComponent<SphereCollider>();
      sphere->isTrigger = true;
      sphere->radius = 2;
      o->AddComponent<FreeRoamScoreLarge>();
      return o;
    });
    // An L of road: a strip along x and one along z, with a field between them
    // that no coin may use.
    NavMeshBuildSettings fine;
    fine.cellSize = 0.5f;
    fine.tileSize = 64;
    ASSERT_TRUE(NavMesh::BakeFromSources(scene(),
                                         {{Quad(-40, -4, 40, 4, 0), Mat4(1), NavAreas::Road},
                                          {Quad(32, 4, 40, 60, 0), Mat4(1), NavAreas::Road},
                                          {Quad(-40, 4, 32, 60, 0), Mat4(1), NavAreas::Walkable}},
                                         fine));
    BuildScope scope(scene());
    car = Car("Jeep", "Player", {-30, 0.1f, 0});
    SceneObject* level = Make("FreeRoamLevel");
    roam = Make("FreeRoam", level)->AddComponent<FreeRoamManager>();
    roam->coinPref = coinTemplate;
    roam->inputButtons = Inactive("FreeRoamButtons");
    roam->PathtoCoin = Make("GuideLine")->AddComponent<LineRenderer>();
    gm->isTimedLevel = true;
    gm->timeRemaining = 300;
  }
  void TearDown() override {
    DrivingFixture::TearDown();
    Templates::Clear();
  }
  void Collect() {
    ASSERT_TRUE(roam->coin);
    Vec3 at = roam->coin->transform().position();
    Ref<SceneObject> coin = roam->coin;
    car->transform().SetPosition(at + Vec3(0, 0.1f, 0));
    for (int frame = 0; frame < 10 && coin; ++frame) Step();
    ASSERT_FALSE(coin);
    // Parked in the field, away from every road, so no later coin lands under it.
    car->transform().SetPosition(kField);
  }
  static inline const Vec3 kField{0, 0.1f, 30};

  const Template* coinTemplate = nullptr;
  SceneObject* car = nullptr;
  FreeRoamManager* roam = nullptr;
};

TEST_F(FreeRoamManagerTest, StartsWithTheWelcomeAndNoTimeLimit) {
  std::vector<std::string> lines;
  for (int frame = 0; frame < 60 * 7; ++frame) {
    Step();
    const Text& t = *gm->rewardText;
    if (t.object().activeSelf() && (lines.empty() || lines.back() != t.text)) lines.push_back(t.text);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"Welcome to Free Roam", "Gather Coins to fill up your wallet!",
                                             "Leave anytime through the Pause Menu"}));
  EXPECT_FALSE(gm->rewardText->object().activeSelf());
  EXPECT_TRUE(roam->inputButtons->activeSelf());
  EXPECT_EQ(gm->freeRoamManager.get(), roam);
  EXPECT_FALSE(gm->isTimedLevel);
  EXPECT_FALSE(gm->timeRemainingText->object().activeSelf());
}

TEST_F(FreeRoamManagerTest, CoinsComeTenSecondsAfterEachSpawn) {
  StepSeconds(9.9f);
  EXPECT_FALSE(roam->coin);
  StepSeconds(0.2f);
  ASSERT_TRUE(roam->coin);
  EXPECT_TRUE(roam->isCoinSpawned);
  EXPECT_EQ(roam->transform().parent(), &car->transform());  // the manager rides on the vehicle
  // The coin lies on the roads.
  NavMeshHit hit;
  Vec3 at = roam->coin->transform().position();
  EXPECT_TRUE(NavMesh::SamplePosition(at, hit, 0.5f, 1 << NavAreas::Road));

  // Collected 3 s after it appeared: the next one 7 s later.
  StepSeconds(3);
  Collect();
  EXPECT_FALSE(roam->isCoinSpawned);
  StepSeconds(6.7f);
  EXPECT_FALSE(roam->isCoinSpawned);
  StepSeconds(0.3f);
  EXPECT_TRUE(roam->isCoinSpawned);

  // Collected after 40 s: the next one comes at once.
  StepSeconds(40);
  Ref<SceneObject> late = roam->coin;
  Collect();
  Step();
  EXPECT_NE(roam->coin.get(), late.get());
  EXPECT_TRUE(roam->isCoinSpawned);
}

TEST_F(FreeRoamManagerTest, TheGuideLineLeadsFromTheVehicleToTheCoinAboveTheGround) {
  StepSeconds(10.1f);
  ASSERT_TRUE(roam->coin);
  Step();
  const LineRenderer& line = *roam->PathtoCoin;
  ASSERT_GE(line.positionCount(), 2);
  Vec3 first = line.GetPosition(0);
  Vec3 last = line.GetPosition(line.positionCount() - 1);
  Vec3 coin = roam->coin->transform().position();
  EXPECT_NEAR(first.x, -30, 1.0f);
  EXPECT_NEAR(first.y, 1.5f, 0.3f);
  EXPECT_NEAR(last.x, coin.x, 0.5f);
  EXPECT_NEAR(last.z, coin.z, 0.5f);
  EXPECT_NEAR(last.y, coin.y + 1.5f, 0.3f);
  // The line follows the vehicle every frame.
  car->transform().SetPosition({-10, 0.1f, 0});
  Step(2);
  EXPECT_NEAR(line.GetPosition(0).x, -10, 1.0f);
  // After the pick-up the line keeps its last points.
  Collect();
  int count = line.positionCount();
  Step(3);
  EXPECT_EQ(line.positionCount(), count);
  EXPECT_GT(glm::length(line.GetPosition(0) - kField), 5.0f);
}

TEST_F(FreeRoamManagerTest, ACoinPaysTwoHundredOnceAndTheMessageShowsFiveSeconds) {
  StepSeconds(10.1f);
  ASSERT_TRUE(roam->coin);
  Ref<SceneObject> coin = roam->coin;
  // Two colliders of one vehicle touching it in the same step.
  Body("Trailer", "Player", coin->transform().position() - Vec3(0, 0, 1), 2);
  Step(3);
  EXPECT_FALSE(coin);
  EXPECT_EQ(Prefs::GetInt(keys::Coins, 0), 700);
  EXPECT_EQ(gm->rewardText->text, "You Earned 200 Coins");
  EXPECT_TRUE(gm->rewardText->object().activeSelf());
  StepSeconds(4.8f);
  EXPECT_TRUE(gm->rewardText->object().activeSelf());
  StepSeconds(0.3f);
  EXPECT_FALSE(gm->rewardText->object().activeSelf());
  gm->OnFreeRoamSmallCoin();
  EXPECT_EQ(Prefs::GetInt(keys::Coins, 0), 750);
  EXPECT_EQ(gm->rewardText->text, "You Earned 50 Coins");
}

TEST_F(FreeRoamManagerTest, AnOpponentTakesNoCoin) {
  StepSeconds(10.1f);
  ASSERT_TRUE(roam->coin);
  Body("Opponent", "AiRacer", roam->coin->transform().position());
  Step(3);
  EXPECT_TRUE(roam->coin);
  EXPECT_EQ(Prefs::GetInt(keys::Coins, 0), 500);
}

}  // namespace
}  // namespace sc
