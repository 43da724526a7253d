// The speed read-out follows the player's car in whole km/h and goes blank when
// there is no player vehicle.
#include <gtest/gtest.h>

#include "kits/vehicle/VehicleSpeedometer.h"
#include "tests/kits/vehicle/VehicleTestSupport.h"

namespace sc::test {
namespace {

class VehicleSpeedometerTest : public VehicleFixture {};

TEST_F(VehicleSpeedometerTest, ShowsThePlayersSpeedAndBlanksWithoutACar) {
  auto* meter = Make("Speed")->AddComponent<VehicleSpeedometer>();
  meter->text = Make("SpeedText")->AddComponent<Text>();
  CarController* car = Spawn("Jeep");
  // One second at 0.02 s a step is 50 frames, enough for the car spawned at y = 0.05 to come to
  // rest before the zero is read.
  Drive(1);
  EXPECT_EQ(meter->text->text, "0 km/h");
  Input::SetAxis("Vertical", 1);
  Drive(2);
  EXPECT_EQ(meter->text->text, VehicleSpeedometer::Format(car->forwardSpeed()));
  // Without this, a car that never moved would still match its own formatted speed above.
  EXPECT_NE(meter->text->text, "0 km/h");
  Input::Reset();
  Destroy(&car->object());
  Drive(0.1f);
  EXPECT_EQ(meter->text->text, "");
}

TEST_F(VehicleSpeedometerTest, FormatsWholeKilometresAnHourEitherWay) {
  // 57.4 rounds down and 57.6 up, -12.2 loses its sign when reversing, 1e9 stops at the 999 cap,
  // and NAN reads as zero.
  const std::pair<float, const char*> cases[] = {{0, "0 km/h"},       {57.4f, "57 km/h"}, {57.6f, "58 km/h"},
                                                 {-12.2f, "12 km/h"}, {1e9f, "999 km/h"}, {NAN, "0 km/h"}};
  for (auto [kmh, text] : cases) EXPECT_EQ(VehicleSpeedometer::Format(kmh), text) << kmh;
}

}  // namespace
}  // namespace sc::test
