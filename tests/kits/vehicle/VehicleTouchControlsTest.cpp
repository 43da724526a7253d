// On-screen driving controls: pedal buttons feed the named inputs and the steering
// wheel feeds its axis, through real pointer events.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "kits/vehicle/VehicleSteeringWheel.h"
#include "kits/vehicle/VehicleTouchButton.h"
#include "support/SceneFixture.h"

namespace sc::test {
namespace {

class VehicleTouchControlsTest : public SceneFixture {
 protected:
  // Parent of the controls, made anew for each test and destroyed with the scene in the base
  // TearDown.
  SceneObject* canvas = nullptr;
  void SetUp() override {
    SceneFixture::SetUp();
    Input::Reset();
    // Must follow the base SetUp, which puts the screen back to 1280x720. The tests' pointer
    // positions count on a centre of (960, 540).
    Screen::SetSize(1920, 1080);
    EventSystem::Reset();
    canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
  }
  void TearDown() override {
    // Pointers are dropped while the controls still exist, since the base TearDown destroys the
    // objects first.
    EventSystem::Reset();
    Input::Reset();
    SceneFixture::TearDown();
  }
  // Places the control by its offset from the canvas centre, with y upwards: pos {600, -300} is
  // hit at screen point (1560, 240).
  template <class T>
  T* Control(const std::string& name, Vec2 pos, Vec2 size) {
    auto* o = Make(name, canvas);
    o->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, pos, size);
    o->AddComponent<Image>();
    return o->AddComponent<T>();
  }
};

TEST_F(VehicleTouchControlsTest, PedalButtonsHoldTheirInput) {
  auto* gas = Control<VehicleTouchButton>("GasButton", {600, -300}, {200, 200});
  auto* left = Control<VehicleTouchButton>("LeftButton", {-700, -300}, {200, 200});
  // The gas button keeps its default name, which the checks below expect to be "Gas".
  left->inputName = "Left";
  const Vec2 gasAt{960 + 600, 540 - 300}, leftAt{960 - 700, 540 - 300};

  EventSystem::PointerDown(1, gasAt);
  EXPECT_TRUE(Input::GetButton("Gas"));
  EXPECT_TRUE(gas->pressed());
  // A second finger on another button at the same time.
  EventSystem::PointerDown(2, leftAt);
  EXPECT_TRUE(Input::GetButton("Left"));
  EventSystem::PointerUp(1, gasAt);
  EXPECT_FALSE(Input::GetButton("Gas"));
  EXPECT_TRUE(Input::GetButton("Left"));
  // Hidden while held: it lets go.
  left->object().SetActive(false);
  EXPECT_FALSE(Input::GetButton("Left"));
  // The finger lifts only after its button was hidden, and this late release must leave the input
  // up.
  EventSystem::PointerUp(2, leftAt);
  EXPECT_FALSE(Input::GetButton("Left"));
}

TEST_F(VehicleTouchControlsTest, AHeldPedalLooksHeldAndComesBackOnRelease) {
  auto* gas = Control<VehicleTouchButton>("GasButton", {600, -300}, {200, 200});
  Image* look = gas->object().GetComponent<Image>();
  // Starts from black at 0.55 alpha, so both the brighter red and the 0.8 alpha checked below can
  // only come from the press.
  look->color = Color::Hex(0x000000, 0.55f);
  const Color rest = look->color;
  const Vec2 at{960 + 600, 540 - 300};
  // Both passes use the same button and the same saved colour, so anything left over from the
  // first press would fail the second.
  for (bool hideWhileHeld : {false, true}) {
    SCOPED_TRACE(hideWhileHeld ? "hidden while held" : "lifted");
    EventSystem::PointerDown(1, at);
    EXPECT_GT(look->color.r, rest.r + 0.3f);  // lit
    EXPECT_GE(look->color.a, 0.8f);
    EXPECT_LT(gas->transform().localScale().x, 0.97f);  // sunk
    if (hideWhileHeld) {
      gas->object().SetActive(false);
      gas->object().SetActive(true);
    }
    EventSystem::PointerUp(1, at);
    EXPECT_EQ(look->color, rest);
    EXPECT_FLOAT_EQ(gas->transform().localScale().x, 1);
  }
}

TEST_F(VehicleTouchControlsTest, TwoButtonsOfOneNameShareTheInput) {
  auto* a = Control<VehicleTouchButton>("GasA", {-200, 0}, {100, 100});
  Control<VehicleTouchButton>("GasB", {200, 0}, {100, 100});
  EventSystem::PointerDown(1, {960 - 200, 540});
  EventSystem::PointerDown(2, {960 + 200, 540});
  EventSystem::PointerUp(1, {960 - 200, 540});
  // Pointer 2 still holds GasB, so letting go of GasA must not release the shared input.
  EXPECT_TRUE(Input::GetButton("Gas"));
  EventSystem::PointerUp(2, {960 + 200, 540});
  EXPECT_FALSE(Input::GetButton("Gas"));
  EXPECT_FALSE(a->pressed());
}

TEST_F(VehicleTouchControlsTest, SteeringWheelTurnsAndSpringsBack) {
  auto* wheel = Control<VehicleSteeringWheel>("SteeringWheel", {0, 0}, {400, 400});
  const Vec2 c{960, 540};
  // Grab the top of the wheel and pull it a quarter turn clockwise (to the right).
  EventSystem::PointerDown(1, c + Vec2(0, 150));
  // Angles run counter-clockwise from the right, so going from 90 down to 0 moves the pointer
  // clockwise from the top to the right-hand side.
  for (int a = 90; a >= 0; a -= 10) {
    float r = a * math::Deg2Rad;
    EventSystem::PointerMove(1, c + Vec2(std::cos(r), std::sin(r)) * 150.0f);
  }
  Step(1);
  EXPECT_NEAR(wheel->angle(), 90, 1);
  EXPECT_NEAR(Input::GetAxis("SteeringWheel"), 90 / wheel->maximumSteeringAngle, 0.01f);
  // Far past full lock it stops at full lock.
  for (int a = 0; a >= -300; a -= 10) {
    float r = a * math::Deg2Rad;
    EventSystem::PointerMove(1, c + Vec2(std::cos(r), std::sin(r)) * 150.0f);
  }
  Step(1);
  EXPECT_FLOAT_EQ(wheel->input(), 1);
  EventSystem::PointerUp(1, c + Vec2(0, -150));
  // Sixty frames of 1/60 s give the released wheel one second to return to exactly zero.
  Step(60);
  EXPECT_FLOAT_EQ(wheel->angle(), 0);
  EXPECT_FLOAT_EQ(Input::GetAxis("SteeringWheel"), 0);
}

}  // namespace
}  // namespace sc::test
