// Track scrolling: six texture units per second of game time, held by a pause.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/missions/combat/TankTIreSpinner.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Scrolls one material at normal speed, paused and at half speed, and compares its offset with the
// game time passed.
class TankTIreSpinnerTest : public test::SceneFixture {};

TEST_F(TankTIreSpinnerTest, TheTracksScrollSixUnitsASecondOfGameTime) {
  auto tracks = MakeMaterial("Tracks", colors::White, "tracks");
  {
    BuildScope scope(scene());
    Make("Spinner")->AddComponent<TankTIreSpinner>()->trackMaterial = tracks;
  }
  StepSeconds(1.0f);
  EXPECT_NEAR(tracks->mainTextureOffset.y, -6.0f * Time::time(), 1e-4f);
  // The slack of 0.15 units equals 0.025 s of scrolling.
  EXPECT_NEAR(tracks->mainTextureOffset.y, -6.0f, 0.15f);
  EXPECT_FLOAT_EQ(tracks->mainTextureOffset.x, 0);
  float paused = tracks->mainTextureOffset.y;
  Time::SetTimeScale(0);
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(tracks->mainTextureOffset.y, paused);
  // Two seconds at half speed are one second of game time, hence six more units.
  Time::SetTimeScale(0.5f);
  StepSeconds(2.0f);
  EXPECT_NEAR(tracks->mainTextureOffset.y - paused, -6.0f, 0.15f);
}

}  // namespace
}  // namespace sc
