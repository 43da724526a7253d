// The reload contact: the player's vehicle running into it reloads the gameplay
// scene; an opponent's contact does nothing.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/missions/driving/DemoTemp.h"
#include "game/missions/driving/DrivingFixture.h"

namespace sc {
namespace {

// Places a solid box wall carrying DemoTemp at z 20 and registers a stub "Gameplay" scene whose
// builder only counts its loads. Each test steps once, sends a tagged body into the wall, steps
// one second and reads the count.
class DemoTempTest : public test::DrivingFixture {
 protected:
  void SetUp() override {
    DrivingFixture::SetUp();
    // The stub goes into an empty registry, so the count reflects this builder alone.
    SceneManager::ClearRegistry();
    SceneManager::Register("Gameplay", 2, [this](Scene&) -> SceneBuild {
      ++loads;
      co_return;
    });
    BuildScope scope(scene());
    SceneObject* wall = Make("ReloadWall");
    wall->transform().SetPosition({0, 0, 20});
    auto* box = wall->AddComponent<BoxCollider>();
    box->size = {10, 4, 1};
    box->center = {0, 2, 0};
    wall->AddComponent<DemoTemp>();
  }
  void TearDown() override {
    SceneManager::ResetLoads();
    // The registered builder captures this fixture, so it is dropped before the fixture goes away.
    SceneManager::ClearRegistry();
    DrivingFixture::TearDown();
  }
  // A body moving into the wall.
  void Drive(const std::string& tag) {
    BuildScope scope(scene());
    SceneObject* car = Make("Car");
    car->SetTag(tag);
    car->transform().SetPosition({0, 1, 15});
    auto* rb = car->AddComponent<Rigidbody>();
    rb->useGravity = false;
    // From z 15 to the wall's near face at z 19.5 takes under a quarter second at this speed.
    rb->SetVelocity({0, 0, 20});
    car->AddComponent<BoxCollider>()->size = {2, 1, 2};
  }
  int loads = 0;
};

TEST_F(DemoTempTest, ThePlayerReloadsTheGameplayScene) {
  Step();
  Drive("Player");
  StepSeconds(1);
  EXPECT_EQ(loads, 1);
}

TEST_F(DemoTempTest, AnOpponentDoesNotReload) {
  Step();
  Drive("AiRacer");
  StepSeconds(1);
  EXPECT_EQ(loads, 0);
}

}  // namespace
}  // namespace sc
