// The live board: the four vehicles' offsets from the finish along x, sorted, the
// third, second and first smallest on its three lines; the player is found by tag.
#include <gtest/gtest.h>

#include "game/missions/driving/DrivingFixture.h"
#include "game/missions/driving/VehiclePositionDisplay.h"

namespace sc {
namespace {

class VehiclePositionDisplayTest : public test::DrivingFixture {};

TEST_F(VehiclePositionDisplayTest, ShowsTheSortedOffsetsAndFollowsThePlayer) {
  VehiclePositionDisplay* board;
  SceneObject* player;
  {
    BuildScope scope(scene());
    SceneObject* end = Make("End");
    end->transform().SetPosition({100, 0, 0});
    board = Make("LiveBoard")->AddComponent<VehiclePositionDisplay>();
    board->endPos = end;
    const float xs[] = {90, 120, 40};
    for (int i = 0; i < 3; ++i) {
      SceneObject* o = Make("Opponent" + std::to_string(i));
      o->transform().SetPosition({xs[i], 0, 0});
      board->carsArray[static_cast<size_t>(i)] = o;
      board->carsTransfomArray[static_cast<size_t>(i)] = o;
    }
    player = Make("Jeep");
    player->SetTag("Player");
    player->transform().SetPosition({97.5f, 0, 3});
    board->firstPos = Make("First")->AddComponent<Text>();
    board->secondPos = Make("Second")->AddComponent<Text>();
    board->thirdPos = Make("Third")->AddComponent<Text>();
  }
  Step();
  EXPECT_EQ(board->carsArray[3].get(), player);
  // Offsets -10, 20, -60 and the player's -2.5: sorted -60, -10, -2.5, 20.
  EXPECT_EQ(board->firstPos->text, "-2.5");
  EXPECT_EQ(board->secondPos->text, "-10");
  EXPECT_EQ(board->thirdPos->text, "-60");
  player->transform().SetPosition({130, 0, 0});
  Step();
  EXPECT_EQ(board->firstPos->text, "20");  // -60, -10, 20, 30: the largest is never shown
  EXPECT_FLOAT_EQ(board->carXDistance[3], 30);
}

}  // namespace
}  // namespace sc
