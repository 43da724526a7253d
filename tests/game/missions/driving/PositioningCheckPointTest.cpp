// The finish-order board names the vehicles in the order they cross, gives the
// player's place, and stops recording after the fourth arrival.
#include <gtest/gtest.h>

#include "game/missions/driving/DrivingFixture.h"
#include "game/missions/driving/PositioningCheckPoint.h"

namespace sc {
namespace {

// Places a wide finish zone at z 50 with five text lines for the board to fill. Vehicles are put
// into the zone one after another, and the tests read the texts, the recorded objects and the
// index after the arrivals.
class PositioningCheckPointTest : public test::DrivingFixture {
 protected:
  void SetUp() override {
    DrivingFixture::SetUp();
    BuildScope scope(scene());
    // Forty units wide, x -20 to 20, so the bodies can stand side by side without overlapping.
    zone = Zone("FinishLine", {0, 0, 50}, {40, 4, 4});
    board = zone->AddComponent<PositioningCheckPoint>();
    SceneObject* canvas = Make("Board");
    for (auto* line : {&board->pos1, &board->pos2, &board->pos3, &board->pos4, &board->currentPlayerPos})
      *line = Make("Line", canvas)->AddComponent<Text>();
  }
  void Cross(const std::string& name, const std::string& tag, float x, int colliders = 1) {
    Body(name, tag, {x, 0, 50}, colliders);
    // Stepping after each placement gives every body its own arrival time, so the order of the
    // calls is the finishing order.
    StepSeconds(0.1f);
  }
  SceneObject* zone = nullptr;
  PositioningCheckPoint* board = nullptr;
};

TEST_F(PositioningCheckPointTest, RecordsFourArrivalsThenStops) {
  Step();
  // The second box is centred at z 52.2 and reaches back to 51.2, inside the zone's far edge at
  // 52, so both boxes touch it.
  Cross("Red Racer", "AiRacer", -15, 2);  // two colliders: one arrival
  Cross("Jeep", "Player", -9);
  EXPECT_EQ(board->currentPlayerPos->text, "2 out of 4");
  Cross("Blue Racer", "AiRacer", -3);
  Cross("Green Racer", "AiRacer", 3);
  EXPECT_EQ(board->pos1->text, "First : Red Racer");
  EXPECT_EQ(board->pos2->text, "Second : Jeep");
  EXPECT_EQ(board->pos3->text, "Third : Blue Racer");
  EXPECT_EQ(board->pos4->text, "Fourth : Green Racer");
  EXPECT_EQ(board->currentPlayerPos->text, "2 out of 4");  // only the player's arrival sets it
  // The index is that of the last arrival, counted from zero: -1 before the first, 3 after the
  // fourth.
  EXPECT_EQ(board->posIndex, 3);
  EXPECT_EQ(board->posAcheived[0]->name(), "Red Racer");
  EXPECT_EQ(board->posAcheived[3]->name(), "Green Racer");
  EXPECT_FALSE(zone->activeSelf());
  // Its x of 9 is within the zone's width, so the unchanged board is not due to a miss.
  Cross("Late Racer", "AiRacer", 9);
  EXPECT_EQ(board->posIndex, 3);
  EXPECT_EQ(board->pos4->text, "Fourth : Green Racer");
}

TEST_F(PositioningCheckPointTest, OtherObjectsAreNotArrivals) {
  Step();
  Cross("Crate", "Untagged", 0);
  EXPECT_EQ(board->posIndex, -1);
  EXPECT_EQ(board->pos1->text, "");
}

}  // namespace
}  // namespace sc
