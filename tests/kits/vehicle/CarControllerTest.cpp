// The player car on a flat test ground: it accelerates, brakes, steers, stands
// still with its engine killed, tops out, reverses and stays on its wheels.
#include <gtest/gtest.h>

#include "engine/input/InputDevices.h"
#include "tests/kits/vehicle/VehicleTestSupport.h"

namespace sc::test {
namespace {

// Feeds simulated input to a car on flat ground and checks speed, heading and tilt, mostly against
// ranges because the result comes from physics. A typical test spawns a car, drives briefly so it
// settles on its wheels, sets an axis or button and drives on. Inputs stay set until changed, so a
// held throttle carries over into later steps. Tests that loop over several cars rebuild the scene
// for each one.
class CarControllerTest : public VehicleFixture {};

TEST_F(CarControllerTest, SettlesOnItsWheels) {
  CarController* car = Spawn("Jeep");
  Drive(2);
  ASSERT_NE(car->vehicle(), nullptr);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(car->wheelState(i).grounded) << i;
  EXPECT_NEAR(car->transform().position().y, 0, 0.15f);
  EXPECT_GT(car->transform().up().y, 0.99f);
  EXPECT_LT(car->speed(), 0.5f);
  // The wheel objects sit on the ground under the car.
  Transform* fl = car->transform().Find("WheelFL");
  // The wheel's centre rests one radius above the ground at y = 0.
  EXPECT_NEAR(fl->position().y, car->wheelRadius, 0.05f);
}

TEST_F(CarControllerTest, AcceleratesBrakesAndTopsOut) {
  CarController* car = Spawn("Jeep");
  Drive(1);
  Input::SetAxis("Vertical", 1);
  Drive(4);
  float after4 = car->forwardSpeed();
  EXPECT_GT(after4, 45);
  EXPECT_GT(car->transform().position().z, 20);
  EXPECT_NEAR(car->transform().position().x, 0, 1.0f);  // straight ahead
  Drive(16);
  // After 20 s of full throttle the speed must lie between 10 below and 2 above maxSpeed, so both
  // a weak engine and a missing limit fail.
  EXPECT_LE(car->forwardSpeed(), car->maxSpeed + 2);
  EXPECT_GT(car->forwardSpeed(), car->maxSpeed - 10);
  // Full brakes from top speed.
  Input::SetAxis("Vertical", -1);
  float z0 = car->transform().position().z;
  // At most 400 steps of 0.02 s, or 8 s; the loop ends near standstill, before the same held axis
  // turns into reverse.
  for (int i = 0; i < 400 && car->forwardSpeed() > 1; ++i) Drive(0.02f);
  EXPECT_LT(car->forwardSpeed(), 1.0f);
  EXPECT_LT(car->transform().position().z - z0, 90.0f);
  EXPECT_GT(car->transform().up().y, 0.95f);
  // Still held: it now reverses, but no faster than its reverse limit.
  Drive(6);
  EXPECT_LT(car->forwardSpeed(), -10);
  EXPECT_GE(car->forwardSpeed(), -car->maxReverseSpeed - 2);
}

TEST_F(CarControllerTest, SteersBothWays) {
  for (float dir : {1.0f, -1.0f}) {
    SCOPED_TRACE(dir);
    // The test framework calls SetUp once per test, so each further pass has to clear the engine
    // and build the scene again by hand.
    Engine::Reset();
    SetUp();
    CarController* car = Spawn("Jeep");
    Drive(1);
    Input::SetAxis("Vertical", 0.6f);
    Input::SetAxis("Horizontal", dir);
    Drive(3);
    // The signed difference from zero lets one check serve both directions: a heading of 320 reads
    // as -40, and times a dir of -1 gives 40.
    float yaw = math::DeltaAngle(0, Yaw(car));
    EXPECT_GT(yaw * dir, 30) << "turned " << yaw;
    EXPECT_GT(car->transform().position().x * dir, 2);
    EXPECT_GT(car->transform().up().y, 0.9f);
    Input::Reset();
  }
}

// What a thumb on the arrows does at road speed, for the jeep and the truck: a
// 0.5 s tap changes lanes rather than leaving the road, 1.5 s of full lock turns a
// corner without spinning, and letting go straightens the car by itself.
TEST_F(CarControllerTest, DigitalSteeringAtSpeedIsControllable) {
  struct Case {
    const char* name;
    VehicleRigSetup setup;
  };
  for (const Case& c : {Case{"jeep", VehicleRigSetup::Jeep()}, Case{"truck", VehicleRigSetup::Truck()}}) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    SetUp();
    CarController* car = Spawn(c.name, c.setup);
    Drive(1);
    Input::SetAxis("Vertical", 1);
    // Stops accelerating as soon as 55 is reached, with 10 s as the cap, so both vehicles are
    // steered from a similar speed. The ASSERT below ends the test if one never gets there.
    for (int i = 0; i < 500 && car->forwardSpeed() < 55; ++i) Drive(0.02f);
    // Half throttle keeps the car moving through the steering checks without a full-power run to
    // top speed.
    Input::SetAxis("Vertical", 0.5f);
    ASSERT_GE(car->forwardSpeed(), 55);
    const float start = Yaw(car);
    Input::SetAxis("Horizontal", 1);
    Drive(0.5f);
    Input::SetAxis("Horizontal", 0);
    // The extra 0.6 s counts the turn that goes on after release as part of the tap.
    Drive(0.6f);
    const float tap = math::DeltaAngle(start, Yaw(car));
    EXPECT_GT(tap, 2) << "a tap should still steer";
    EXPECT_LT(tap, 15) << "a tap should not throw the car off the road";
    Drive(1);
    // Taken 1.6 s after letting go; from here the heading may drift by no more than 1.5 degrees in
    // a second.
    const float settled = Yaw(car);
    Drive(1);
    EXPECT_NEAR(math::DeltaAngle(settled, Yaw(car)), 0, 1.5f) << "it should straighten once let go";

    const float before = Yaw(car);
    Input::SetAxis("Horizontal", 1);
    Drive(1.5f);
    Input::SetAxis("Horizontal", 0);
    // Measured at the moment of release, so this is the turn made under full lock alone. Below 25
    // the car could not take a corner, and above 75 it is close to spinning.
    const float held = math::DeltaAngle(before, Yaw(car));
    EXPECT_GT(held, 25);
    EXPECT_LT(held, 75);
    EXPECT_GT(car->transform().up().y, 0.9f);
    Input::Reset();
  }
}

TEST_F(CarControllerTest, AStartFromStandstillPulls) {
  CarController* car = Spawn("Jeep");
  Drive(1);
  Input::SetAxis("Vertical", 1);
  Drive(1.5f);
  EXPECT_GT(car->forwardSpeed(), 25);
  EXPECT_GT(car->transform().up().y, 0.95f);
}

TEST_F(CarControllerTest, KilledEngineGivesNoDriveAndTheCarStaysPut) {
  CarController* car = Spawn("Jeep");
  // Settling comes first, because sinking onto the suspension would otherwise count as movement
  // from start.
  Drive(1.5f);
  car->KillEngine();
  EXPECT_FALSE(car->engineRunning);
  Vec3 start = car->transform().position();
  Input::SetAxis("Vertical", 1);
  Drive(3);
  EXPECT_LT(glm::length(car->transform().position() - start), 0.05f);
  // The throttle axis is still at 1, so the car must pull away without a new press.
  car->StartEngine();
  Drive(2);
  EXPECT_GT(car->forwardSpeed(), 15);
}

TEST_F(CarControllerTest, KillingTheEngineAtSpeedLetsItRollToAStop) {
  CarController* car = Spawn("Jeep");
  Drive(1);
  Input::SetAxis("Vertical", 1);
  Drive(4);
  // The throttle stays held, so losing speed shows that drive is cut. Keeping over half of v0
  // after a second shows that the car coasts and is not braked.
  car->KillEngine();
  float v0 = car->forwardSpeed();
  Drive(1);
  EXPECT_LT(car->forwardSpeed(), v0);  // coasting, no drive
  EXPECT_GT(car->forwardSpeed(), v0 * 0.5f);
}

TEST_F(CarControllerTest, KinematicBodyStopsTheCarDead) {
  CarController* car = Spawn("Jeep");
  Drive(1);
  Input::SetAxis("Vertical", 1);
  Drive(3);
  car->rigidbody()->SetKinematic(true);
  Vec3 held = car->transform().position();
  Drive(2);
  // Exact equality is meant: a kinematic body is not moved by forces, even with the throttle held.
  EXPECT_EQ(car->transform().position(), held);
  car->rigidbody()->SetKinematic(false);
  Drive(2);
  EXPECT_GT(glm::length(car->transform().position() - held), 1.0f);
}

TEST_F(CarControllerTest, OrdinaryTurnsAtSpeedDoNotFlipIt) {
  struct Case {
    const char* name;
    VehicleRigSetup setup;
  } cases[] = {{"jeep", VehicleRigSetup::Jeep()}, {"truck", VehicleRigSetup::Truck()}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    SetUp();
    CarController* car = Spawn(c.name, c.setup);
    Drive(1);
    Input::SetAxis("Vertical", 1);
    Drive(8);  // near top speed
    Input::SetAxis("Horizontal", 1);
    float lowestUp = 1;
    for (int i = 0; i < 250; ++i) {
      Drive(0.02f);
      // Sampled every step, so a brief lift onto two wheels counts even if the car drops back.
      // up().y is the cosine of the tilt, and 0.8 is about 37 degrees.
      lowestUp = std::min(lowestUp, car->transform().up().y);
    }
    // A swerve the other way, then straight again.
    Input::SetAxis("Horizontal", -1);
    for (int i = 0; i < 100; ++i) {
      Drive(0.02f);
      lowestUp = std::min(lowestUp, car->transform().up().y);
    }
    Input::SetAxis("Horizontal", 0);
    Drive(2);
    EXPECT_GT(lowestUp, 0.8f);
    EXPECT_TRUE(car->grounded());
    Input::Reset();
  }
}

TEST_F(CarControllerTest, ExternalInputIgnoresThePlayer) {
  CarController* car = Spawn("Jeep");
  car->externalInput = true;
  Drive(1);
  Input::SetAxis("Vertical", 1);
  Drive(2);
  EXPECT_LT(car->speed(), 1);
  // Written once and not refreshed; the car must leave it alone for the next 2 s, not overwrite it
  // with player input.
  car->throttleInput = 1;
  Drive(2);
  EXPECT_GT(car->forwardSpeed(), 15);
}

TEST_F(CarControllerTest, CannotControlMeansNoInput) {
  CarController* car = Spawn("Jeep");
  car->canControl = false;
  Drive(1);
  Input::SetAxis("Vertical", 1);
  Drive(2);
  EXPECT_LT(car->speed(), 1);
}

TEST_F(CarControllerTest, EachMobileSchemeSteers) {
  struct Case {
    int mode;
    const char* name;
    void (*feed)();
    float expect;  // steering input seen by the car
  } cases[] = {
      {VehicleSceneManager::TouchButtons, "buttons", [] { Input::SetButton("Right", true); }, 1},
      {VehicleSceneManager::TouchButtons, "buttons ignore tilt",
       [] {
         Input::SetAcceleration({0.5f, 0, -1}, true);
       },
       0},
      {VehicleSceneManager::Tilt, "tilt",
       [] {
         // A sideways reading of -0.25 steers -0.5, twice the tilt.
         Input::SetAcceleration({-0.25f, 0, -1}, true);
       },
       -0.5f},
      {VehicleSceneManager::Tilt, "tilt ignores buttons", [] { Input::SetButton("Left", true); }, 0},
      {VehicleSceneManager::Tilt, "tilt ignored while keys steer",
       [] {
         Input::SetAcceleration({-0.25f, 0, -1}, true);
         // The key wins over the tilt: the result is 1, not -0.5 or a sum of both.
         Input::SetKey("D", true);
       },
       1},
      {VehicleSceneManager::Tilt, "tilt back at the next touch",
       [] {
         Input::SetAcceleration({-0.25f, 0, -1}, true);
         Input::SetKey("D", true);
         Input::SetKey("D", false);
         // D has been pressed and released by now, so once touch is reported the same -0.25 tilt
         // must count again.
         InputDevices::Used(InputDevice::Touch);
       },
       -0.5f},
      {VehicleSceneManager::SteeringWheel, "wheel", [] { Input::SetAxis("SteeringWheel", 0.4f); }, 0.4f},
      {VehicleSceneManager::Joystick, "stick", [] { Input::SetAxis("Horizontal", -0.7f); }, -0.7f},
      {VehicleSceneManager::Joystick, "stick ignores the wheel", [] { Input::SetAxis("SteeringWheel", 1); }, 0},
  };
  CarController* car = Spawn("Jeep");
  Step(1);
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's tilt, keys and axes, which would otherwise leak into this one.
    Input::Reset();
    VehicleSceneManager::SetMobileControlMode(c.mode);
    c.feed();
    // A single step must bring the full value into steerInput, with no gradual build-up.
    Step(1);
    EXPECT_NEAR(car->steerInput, c.expect, 1e-4f);
  }
  // Gas and brake buttons work in every scheme; Space is the handbrake.
  Input::Reset();
  VehicleSceneManager::SetMobileControlMode(VehicleSceneManager::Tilt);
  Input::SetButton("Gas", true);
  Input::SetKey("Space", true);
  Step(1);
  EXPECT_EQ(car->throttleInput, 1);
  EXPECT_EQ(car->handbrakeInput, 1);
}

TEST_F(CarControllerTest, ResetUprightRecoversARolledCar) {
  CarController* car = Spawn("Jeep");
  Drive(0.5f);
  car->transform().SetPositionAndRotation({5, 2, 5}, math::Euler(0, 40, 180));
  Drive(2);
  // Confirms the car does not right itself, so the recovery below is due to ResetUpright.
  EXPECT_LT(car->transform().up().y, -0.9f);  // on its roof
  car->ResetUpright();
  Drive(2);
  EXPECT_GT(car->transform().up().y, 0.99f);
  // Recovery removes the roll but keeps the heading of 40 degrees the car was placed with.
  EXPECT_NEAR(Yaw(car), 40, 3);
  EXPECT_TRUE(car->grounded());
}

TEST_F(CarControllerTest, MissingWheelsAreReportedNotFatal) {
  SceneObject* o = Make("Cart");
  o->AddComponent<Rigidbody>();
  o->AddComponent<BoxCollider>();
  auto* car = o->AddComponent<CarController>();
  // Throttle is held so that the car also runs its updates with input while it has no vehicle.
  Input::SetAxis("Vertical", 1);
  Drive(1);
  EXPECT_EQ(car->vehicle(), nullptr);
  EXPECT_TRUE(Log::Contains("missing wheel"));
}

}  // namespace
}  // namespace sc::test

namespace sc::test {

TEST_F(CarControllerTest, AutoAccelerateDrivesOnUntilBraked) {
  VehicleSceneManager::SetAutoAccelerate(true);
  CarController* car = Spawn("Jeep");
  Drive(2);
  EXPECT_EQ(car->throttleInput, 1) << "no pedal pressed, yet it drives";
  EXPECT_GT(car->forwardSpeed(), 10);
  Input::SetButton("Brake", true);
  Drive(0.1f);
  EXPECT_GT(car->brakeInput, 0) << "the brake still brakes";
  // Braking has to cancel the automatic throttle, not work against it.
  EXPECT_EQ(car->throttleInput, 0);
  Input::SetButton("Brake", false);
  // Besides testing the switch, this leaves the global setting off for whatever runs next.
  VehicleSceneManager::SetAutoAccelerate(false);
  Drive(0.1f);
  EXPECT_EQ(car->throttleInput, 0) << "off again: no drive without a pedal";
}

}  // namespace sc::test
