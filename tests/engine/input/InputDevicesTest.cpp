// The last device used wins: keys and pad presses take over from the screen, the
// next touch (a finger or the mouse on the interface) takes it back, a resting
// stick's drift takes nothing, and a pad that goes away is reported for one frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/EventSystem.h"

namespace sc {
namespace {

// Plays short runs of device events through InputMapper, and some presses straight into Input and
// EventSystem, then asks InputDevices which device was used last. The builders below make one
// event each, so a run reads as a list. The answer lives in static state, so Input and EventSystem
// are both reset around each test and again before each row of the table.
constexpr int W = 1920, H = 1080;

InputEvent Ev(InputEventType t) {
  InputEvent e;
  e.type = t;
  return e;
}
InputEvent KeyDown(const std::string& k) {
  InputEvent e = Ev(InputEventType::KeyDown);
  e.key = k;
  return e;
}
InputEvent FingerDown(int64_t id) {
  InputEvent e = Ev(InputEventType::FingerDown);
  e.finger = id;
  // Fingers report their place as a fraction of the window, so this is its centre; the mouse event
  // below uses pixels.
  e.position = {0.5f, 0.5f};
  return e;
}
InputEvent MouseDown() {
  InputEvent e = Ev(InputEventType::MouseDown);
  e.position = {100, 100};
  return e;
}
InputEvent PadButtonDown(PadButton b) {
  InputEvent e = Ev(InputEventType::PadButtonDown);
  e.button = b;
  return e;
}
// A value of 0.8 or -1 counts as a push in the table below, while 0.1 is taken for a stick at
// rest.
InputEvent Stick(float v) {
  InputEvent e = Ev(InputEventType::PadAxis);
  e.axis = PadAxis::LeftX;
  e.value = v;
  return e;
}

class InputDevicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    EventSystem::Reset();
  }
  void TearDown() override {
    Input::Reset();
    EventSystem::Reset();
  }
  InputMapper mapper;
};

TEST_F(InputDevicesTest, TheLastDeviceUsedWinsInBothDirections) {
  struct Case {
    const char* name;
    // Applied in order, so the last event decides, except that drift changes nothing and a removed
    // pad matters just when the pad was the device in use.
    std::vector<InputEvent> events;
    InputDevice expect;
  } cases[] = {
      {"nothing yet: the screen", {}, InputDevice::Touch},
      {"a key takes over from the screen", {FingerDown(1), KeyDown("W")}, InputDevice::Keyboard},
      {"a finger takes it back from the keys", {KeyDown("W"), FingerDown(1)}, InputDevice::Touch},
      {"the mouse on the interface counts as a touch", {KeyDown("W"), MouseDown()}, InputDevice::Touch},
      {"a pad button takes over from the screen", {FingerDown(1), PadButtonDown(PadButton::A)}, InputDevice::Pad},
      {"a pad button mapped to a key is still the pad", {PadButtonDown(PadButton::X)}, InputDevice::Pad},
      {"a touch takes it back from the pad", {PadButtonDown(PadButton::A), FingerDown(2)}, InputDevice::Touch},
      {"a pushed stick takes over", {FingerDown(1), Stick(0.8f)}, InputDevice::Pad},
      {"a resting stick's drift does not", {FingerDown(1), Stick(0.1f)}, InputDevice::Touch},
      {"keys after the pad", {Stick(-1), KeyDown("Left")}, InputDevice::Keyboard},
      {"a pad unplugged while in use hands back to the screen",
       {PadButtonDown(PadButton::A), Ev(InputEventType::PadRemoved)},
       InputDevice::Touch},
      {"a pad unplugged while the keys drive leaves the keys",
       {KeyDown("W"), Ev(InputEventType::PadRemoved)},
       InputDevice::Keyboard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input::Reset();
    EventSystem::Reset();
    // The rows never lift their fingers, so a mapper kept from the row before would still hold
    // them as down.
    mapper = InputMapper{};
    for (const InputEvent& e : c.events) mapper.Apply(e, W, H);
    EXPECT_EQ(InputDevices::lastUsed(), c.expect);
    // The same answer as a yes or no: true for keys and pad, false for the screen.
    EXPECT_EQ(InputDevices::handsOnDevice(), c.expect != InputDevice::Touch);
  }
}

// Keys fed by a script or a test (not through the device mapper) count too.
TEST_F(InputDevicesTest, FedKeysAndPointersSwitchAsDevicesDo) {
  Input::SetKey("W", true);
  EXPECT_EQ(InputDevices::lastUsed(), InputDevice::Keyboard);
  Input::SetKey("W", false);  // letting go is not a new use
  EXPECT_EQ(InputDevices::lastUsed(), InputDevice::Keyboard);
  // No mapper is involved here, so the switch to the screen has to happen on the pointer press
  // itself.
  EventSystem::PointerDown(100, {10, 10});
  EXPECT_EQ(InputDevices::lastUsed(), InputDevice::Touch);
  EventSystem::PointerUp(100, {10, 10});
}

TEST_F(InputDevicesTest, APadRemovalIsSeenByExactlyOneFrame) {
  EXPECT_FALSE(InputDevices::padLost());
  mapper.Apply(PadButtonDown(PadButton::A), W, H);
  // The event raises the flag and EndFrame lowers it, so whatever runs between the two can react
  // to the lost pad once.
  mapper.Apply(Ev(InputEventType::PadRemoved), W, H);
  EXPECT_TRUE(InputDevices::padLost()) << "the frame after the event sees it";
  Input::EndFrame();
  EXPECT_FALSE(InputDevices::padLost()) << "and the next one does not";
  // Reset follows here without an EndFrame, so it has to clear the flag by itself; otherwise a
  // lost pad would be reported after a restart of the input.
  mapper.Apply(Ev(InputEventType::PadRemoved), W, H);
  Input::Reset();
  EXPECT_FALSE(InputDevices::padLost()) << "a reset forgets it";
}

}  // namespace
}  // namespace sc
