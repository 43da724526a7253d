// Asynchronous scene loads: progress while the builder runs, replacement at the
// end of the frame, every Awake of the new scene before any Start.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

std::vector<std::string> order;

struct Probe : Behaviour {
  std::string id;
  void Awake() override { order.push_back(id + ".Awake"); }
  void Start() override { order.push_back(id + ".Start"); }
};

SceneBuild ThreeSteps(Scene& s) {
  for (int i = 0; i < 3; ++i) {
    auto* p = s.CreateObject("probe" + std::to_string(i))->AddComponent<Probe>();
    p->id = "P" + std::to_string(i);
    co_yield float(i + 1) / 3.0f;
  }
}

SceneBuild SpawnsFromATemplate(Scene& s) {
  const Template* t = Templates::Register("Marker", [](Scene& sc) { return sc.CreateObject("Marker"); });
  Instantiate(t, Vec3(0), Quat(1, 0, 0, 0));
  co_yield 1.0f;
}

// A builder that drops one of its own objects again and goes on building for a
// few frames, so the dropped object is freed before the build ends.
SceneBuild BuildsAndDropsOne(Scene& s) {
  Destroy(s.CreateObject("Dropped"));
  co_yield 0.3f;
  co_yield 0.6f;
  s.CreateObject("Kept")->AddComponent<Probe>()->id = "K";
  co_yield 1.0f;
}

class SceneLoadTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    order.clear();
    SceneManager::Register("Three", 7, ThreeSteps);
    SceneManager::Register("Spawner", 8, SpawnsFromATemplate);
    SceneManager::Register("Dropper", 9, BuildsAndDropsOne);
  }
};

TEST_F(SceneLoadTest, ASpawnInsideABuilderLandsInTheNewScene) {
  auto op = SceneManager::LoadSceneAsync("Spawner");
  for (int i = 0; i < 10 && !op->isDone; ++i) Step();
  ASSERT_EQ(SceneManager::GetActiveScene().name(), "Spawner");
  EXPECT_NE(Engine::Find("Marker"), nullptr);
}

TEST_F(SceneLoadTest, ProgressRisesWhileBuildingThenTheSceneReplacesTheOld) {
  Ref<SceneObject> old = Make("old");
  auto op = SceneManager::LoadSceneAsync("Three");
  std::vector<float> seen;
  while (!op->isDone) {
    seen.push_back(op->progress);
    Step();
    ASSERT_LT(seen.size(), 20u);
  }
  ASSERT_GE(seen.size(), 3u);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_LE(seen.back(), 0.9f);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Three");
  EXPECT_FALSE(old);
  // Nothing of the new scene woke while it was being built.
  EXPECT_EQ(order, (std::vector<std::string>{"P0.Awake", "P1.Awake", "P2.Awake"}));
  Step();
  EXPECT_EQ(order.size(), 6u);
  EXPECT_EQ(order[3], "P0.Start");
}

TEST_F(SceneLoadTest, ByIndexAndUnknownScenes) {
  auto op = SceneManager::LoadSceneAsync(7);
  for (int i = 0; i < 10 && !op->isDone; ++i) Step();
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 7);
  auto bad = SceneManager::LoadSceneAsync("Nowhere");
  EXPECT_TRUE(bad->isDone);
  EXPECT_TRUE(Log::Contains("'Nowhere' is not registered"));
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Three");
}

TEST_F(SceneLoadTest, TheSameLoadAskedTwiceBuildsOnce) {
  auto a = SceneManager::LoadSceneAsync("Three");
  auto b = SceneManager::LoadSceneAsync("Three");
  EXPECT_EQ(a, b);
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(std::count(order.begin(), order.end(), "P0.Awake"), 1);
}

// The end of a build wakes what was built; an object destroyed (and freed) during
// the build is skipped, not touched (sanitizer builds caught the freed one).
TEST_F(SceneLoadTest, AnObjectDestroyedWhileItsSceneIsBuiltIsSkippedAtTheEnd) {
  auto op = SceneManager::LoadSceneAsync("Dropper");
  for (int i = 0; i < 20 && !op->isDone; ++i) Step();
  ASSERT_TRUE(op->isDone);
  EXPECT_EQ(Engine::Find("Dropped"), nullptr);
  EXPECT_NE(Engine::Find("Kept"), nullptr);
  EXPECT_EQ(std::count(order.begin(), order.end(), "K.Awake"), 1);
}

}  // namespace
}  // namespace sc
