// The checkpoint route of a delivery: only the next checkpoint is shown, the
// player's vehicle passing it adds its seconds once and leaves a "+15sec" label,
// the route moves on, and race opponents pass without effect.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/render/TextMesh.h"
#include "game/missions/driving/CheckPointManager.h"
#include "game/missions/driving/CheckPointSystem.h"
#include "game/missions/driving/DrivingFixture.h"

namespace sc {
namespace {

class CheckPointManagerTest : public test::DrivingFixture {
 protected:
  void SetUp() override {
    DrivingFixture::SetUp();
    label = Templates::Register("CheckPointLabel", [](Scene& s) {
      SceneObject* o = s.CreateObject("CheckPointLabel");
      o->AddComponent<TextMesh>();
      return o;
    });
    BuildScope scope(scene());
    route = Make("Route")->AddComponent<CheckPointSystem>();
    for (int i = 0; i < 3; ++i) {
      SceneObject* cp = Zone("CheckPoint" + std::to_string(i), {0, 0, 40.0f * float(i + 1)});
      auto* m = cp->AddComponent<CheckPointManager>();
      m->currentLevelSystem = route;
      m->floatingText = label;
      m->timeValue = 15.0f + float(i);
      if (i > 0) cp->SetActive(false);
      route->CheckPoints.push_back(cp);
    }
    gm->isTimedLevel = true;
    gm->timeRemaining = 42.5f;
  }
  void TearDown() override {
    DrivingFixture::TearDown();
    Templates::Clear();
  }
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (auto& cp : route->CheckPoints) out.push_back(cp && cp->activeSelf());
    return out;
  }
  static std::vector<TextMesh*> Labels() { return Engine::FindObjectsOfType<TextMesh>(); }

  const Template* label = nullptr;
  CheckPointSystem* route = nullptr;
};

TEST_F(CheckPointManagerTest, PassingTheCheckpointAddsItsSecondsOnceAndShowsTheNext) {
  Step();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  Ref<SceneObject> first = route->CheckPoints[0];
  // Two colliders of the one vehicle enter in the same step.
  SceneObject* car = Body("Jeep", "Player", {0, 0, 40}, 2);
  Step(2);
  EXPECT_EQ(gm->timeRemainingText->text, "00:57");
  EXPECT_NEAR(gm->timeRemaining, 57.5f - 3.0f / 60.0f, 1e-3f);
  EXPECT_EQ(route->currentIndex, 1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  auto labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->text, "+15sec");
  EXPECT_NEAR(labels[0]->transform().position().z, 40, 1e-3f);
  // The same vehicle reported again (another collider, a second entry): no effect.
  float left = gm->timeRemaining;
  first->GetComponent<CheckPointManager>()->OnTriggerEnter(*car->GetComponent<BoxCollider>());
  EXPECT_FLOAT_EQ(gm->timeRemaining, left);
  EXPECT_EQ(route->currentIndex, 1);
  EXPECT_EQ(Labels().size(), 1u);
  // The passed checkpoint is removed 0.2 s later.
  EXPECT_TRUE(first);
  StepSeconds(0.25f);
  EXPECT_FALSE(first);
}

TEST_F(CheckPointManagerTest, ARaceOpponentPassesWithoutEffect) {
  Step();
  Body("Opponent", "AiRacer", {0, 0, 40});
  StepSeconds(0.5f);
  EXPECT_EQ(route->currentIndex, 0);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  EXPECT_NEAR(gm->timeRemaining, 42.0f, 0.05f);
  EXPECT_TRUE(Labels().empty());
}

TEST_F(CheckPointManagerTest, TheWholeRouteInOrderThenNothingMore) {
  Step();
  SceneObject* car = Body("Jeep", "Player", {0, 0, 0});
  for (int i = 0; i < 3; ++i) {
    car->transform().SetPosition({0, 0, 40.0f * float(i + 1)});
    StepSeconds(0.1f);
  }
  EXPECT_EQ(route->currentIndex, 3);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  // 15 + 16 + 17 seconds were added.
  EXPECT_NEAR(gm->timeRemaining, 42.5f + 48.0f - 0.3f, 0.05f);
  route->CheckPointHit();
  EXPECT_EQ(route->currentIndex, 3);
}

TEST_F(CheckPointManagerTest, TheLabelRoundsToWholeSeconds) {
  EXPECT_EQ(CheckPointManager::LabelFor(15), "+15sec");
  EXPECT_EQ(CheckPointManager::LabelFor(9.6f), "+10sec");
  EXPECT_EQ(CheckPointManager::LabelFor(0), "+0sec");
}

}  // namespace
}  // namespace sc
