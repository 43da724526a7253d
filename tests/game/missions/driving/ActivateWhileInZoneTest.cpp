// The slow-motion zone: the game runs at 0.4 with the arrow shown while the
// player's vehicle is inside; leaving restores normal speed and the zone never
// fires again. A pause inside the zone keeps its own time scale.
#include <gtest/gtest.h>

#include "game/missions/driving/ActivateWhileInZone.h"
#include "game/missions/driving/DrivingFixture.h"

namespace sc {
namespace {

class ActivateWhileInZoneTest : public test::DrivingFixture {
 protected:
  void SetUp() override {
    DrivingFixture::SetUp();
    BuildScope scope(scene());
    zone = Zone("SlowZone", {0, 0, 30});
    arrow = Inactive("Arrow");
    zone->AddComponent<ActivateWhileInZone>()->triggerArrow = arrow;
  }
  SceneObject* zone = nullptr;
  SceneObject* arrow = nullptr;
};

TEST_F(ActivateWhileInZoneTest, SlowsTheGameWhileInsideAndWorksOnce) {
  Step();
  SceneObject* car = Body("Jeep", "Player", {0, 0, 30});
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.4f);
  EXPECT_TRUE(arrow->activeSelf());
  car->transform().SetPosition({0, 0, 60});
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(arrow->activeSelf());
  EXPECT_FALSE(zone->activeSelf());
  car->transform().SetPosition({0, 0, 30});
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(ActivateWhileInZoneTest, APauseInsideTheZoneKeepsTheGameFrozen) {
  Step();
  Body("Jeep", "Player", {0, 0, 30});
  StepSeconds(0.3f);
  Time::SetTimeScale(0);  // the pause panel
  StepSeconds(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0);
}

TEST_F(ActivateWhileInZoneTest, AnOpponentIsNotSlowed) {
  Step();
  SceneObject* car = Body("Opponent", "AiRacer", {0, 0, 30});
  StepSeconds(0.3f);
  car->transform().SetPosition({0, 0, 60});
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(zone->activeSelf());
  EXPECT_FALSE(arrow->activeSelf());
}

}  // namespace
}  // namespace sc
