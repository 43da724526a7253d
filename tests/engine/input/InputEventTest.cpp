// Device events to the game's input: keys, the mouse as pointer -1 with y flipped,
// each finger its own pointer, game pad sticks, triggers and buttons, the
// accelerometer, and letting go of everything when the window loses focus.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Sends device events through one InputMapper for a 1920 x 1080 window and reads the outcome from
// Input, which holds keys, axes and touches, and from EventSystem, which holds pointers and
// clicks. A canvas stretched over the screen gives the clicks something to land on. Both are
// static, so they are reset before and after each test, and the screen size is put back at the
// end. Within a test, pressed and released edges and aim deltas last until EndFrame.
constexpr int W = 1920, H = 1080;

class InputEventTest : public test::SceneFixture {
 protected:
  InputMapper mapper;
  SceneObject* canvas = nullptr;
  void SetUp() override {
    SceneFixture::SetUp();
    Input::Reset();
    EventSystem::Reset();
    // The same size that Send passes to the mapper, so window pixels and screen pixels match one
    // to one.
    Screen::SetSize(W, H);
    canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
  }
  void TearDown() override {
    Input::Reset();
    EventSystem::Reset();
    Screen::SetSize(1280, 720);
    SceneFixture::TearDown();
  }
  void Send(InputEvent e) { mapper.Apply(e, W, H); }
  static InputEvent Key(InputEventType t, const std::string& k) {
    InputEvent e;
    e.type = t;
    e.key = k;
    return e;
  }
  // Positions are pixels from the top-left corner with y growing downwards, as the window reports
  // them; button 0 is the left one and 1 the right.
  static InputEvent Mouse(InputEventType t, Vec2 topLeftPixels, int button = 0) {
    InputEvent e;
    e.type = t;
    e.position = topLeftPixels;
    e.mouseButton = button;
    return e;
  }
  // Positions are fractions of the window from its top-left corner, and the id is whatever the
  // device gives.
  static InputEvent Finger(InputEventType t, int64_t id, Vec2 unit) {
    InputEvent e;
    e.type = t;
    e.finger = id;
    e.position = unit;
    return e;
  }
  static InputEvent Axis(PadAxis a, float v) {
    InputEvent e;
    e.type = InputEventType::PadAxis;
    e.axis = a;
    e.value = v;
    return e;
  }
  static InputEvent Pad(PadButton b, bool down) {
    InputEvent e;
    e.type = down ? InputEventType::PadButtonDown : InputEventType::PadButtonUp;
    e.button = b;
    return e;
  }
  // A button in the bottom-left corner of the screen (200 x 100 px at 1080p).
  Button* CornerButton(int& clicks) {
    auto* o = Make("Corner", canvas);
    o->AddComponent<RectTransform>()->Set({0, 0}, {0, 0}, {200, 100}, {0, 0});
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    // The counter is held by reference, so the caller's variable has to live as long as the button
    // can be clicked.
    b->onClick.Add([&clicks] { ++clicks; });
    return b;
  }
};

TEST_F(InputEventTest, KeysDriveAxesAndButtons) {
  Send(Key(InputEventType::KeyDown, "W"));
  Send(Key(InputEventType::KeyDown, "Left"));
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1);
  EXPECT_TRUE(Input::GetKeyDown("W"));
  Send(Key(InputEventType::KeyDown, "Space"));
  EXPECT_TRUE(Input::GetButton("Fire1"));
  // Ends the frame of the press, so that the release below is seen in a frame of its own.
  Input::EndFrame();
  Send(Key(InputEventType::KeyUp, "W"));
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
  EXPECT_TRUE(Input::GetKeyUp("W"));
}

TEST_F(InputEventTest, MouseIsPointerMinusOneWithYFlipped) {
  int clicks = 0;
  CornerButton(clicks);
  Step();
  // Near the bottom of the window in SDL's top-left coordinates.
  Send(Mouse(InputEventType::MouseMove, {50, H - 30}));
  // H - 30 is 1050 px from the top, which flips to 1080 - 1050 = 30 px from the bottom.
  EXPECT_EQ(Input::mousePosition(), Vec2(50, 30));
  Send(Mouse(InputEventType::MouseDown, {50, H - 30}));
  EXPECT_TRUE(EventSystem::IsPointerDown(-1));
  EXPECT_TRUE(Input::GetMouseButton(0));
  Send(Mouse(InputEventType::MouseUp, {50, H - 30}));
  EXPECT_EQ(clicks, 1);
  // The same spot at the top of the window is not the button.
  Send(Mouse(InputEventType::MouseDown, {50, 30}));
  // Here y = 30 from the top flips to 1050, far above the 100 px high button, so the count stays
  // at 1.
  Send(Mouse(InputEventType::MouseUp, {50, 30}));
  EXPECT_EQ(clicks, 1);
  // The right button is not a click.
  Send(Mouse(InputEventType::MouseDown, {50, H - 30}, 1));
  EXPECT_TRUE(Input::GetMouseButton(1));
  // Mouse buttons and the interface pointer are kept apart: button 1 shows in GetMouseButton, yet
  // pointer -1 stays up.
  EXPECT_FALSE(EventSystem::IsPointerDown(-1));
}

TEST_F(InputEventTest, EachFingerIsItsOwnPointer) {
  int clicks = 0;
  CornerButton(clicks);
  Step();
  // Finger ids from the device are large and arbitrary.
  Send(Finger(InputEventType::FingerDown, 9001, {0.5f, 0.5f}));
  // This lands at x = 0.02 * 1920 = 38.4 and, once flipped, y = 0.02 * 1080 = 21.6, inside the 200
  // x 100 px corner.
  Send(Finger(InputEventType::FingerDown, 77, {0.02f, 0.98f}));  // on the button
  // Pointer ids are small numbers given out as fingers land, starting from 0, and do not depend on
  // the device's own ids.
  EXPECT_EQ(mapper.PointerOf(9001), 0);
  EXPECT_EQ(mapper.PointerOf(77), 1);
  EXPECT_EQ(Input::touchCount(), 2);
  EXPECT_TRUE(EventSystem::IsPointerDown(0));
  EXPECT_TRUE(EventSystem::IsPointerDown(1));
  EXPECT_EQ(Input::mousePosition(), Vec2(W * 0.5f, H * 0.5f)) << "the first finger moves the mouse";
  Send(Finger(InputEventType::FingerUp, 77, {0.02f, 0.98f}));
  EXPECT_EQ(clicks, 1) << "the second finger tapped the button";
  EXPECT_TRUE(EventSystem::IsPointerDown(0)) << "the first finger is still down";
  Send(Finger(InputEventType::FingerDown, 5, {0.9f, 0.1f}));
  EXPECT_EQ(mapper.PointerOf(5), 1) << "a lifted finger's pointer id is used again";
  Send(Finger(InputEventType::FingerMove, 12345, {0.1f, 0.1f}));  // never went down: ignored
  // Fingers 9001 and 5 are down. The stray move must not claim a pointer, since no lift would be
  // sure to follow and free it.
  EXPECT_EQ(mapper.fingersDown(), 2);
  Send(Finger(InputEventType::FingerUp, 9001, {0.5f, 0.5f}));
  Send(Finger(InputEventType::FingerUp, 5, {0.9f, 0.1f}));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(EventSystem::activePointers(), 0);
}

TEST_F(InputEventTest, PadSticksAndTriggers) {
  struct Case {
    PadAxis axis;
    float value;
    const char* name;
    float expected;
  };
  // The expected values fit a dead zone that ends at 0.2, with the rest stretched to the full
  // range: (0.6 - 0.2) / (1 - 0.2) = 0.5, and 0.15 gives 0. A stick pushed up reports a negative
  // y, so the vertical sign is turned round.
  for (Case c : {Case{PadAxis::LeftX, 1.0f, "Horizontal", 1.0f}, Case{PadAxis::LeftX, -0.6f, "Horizontal", -0.5f},
                 Case{PadAxis::LeftX, 0.15f, "Horizontal", 0.0f},  // inside the dead zone
                 Case{PadAxis::LeftY, -1.0f, "Vertical", 1.0f},    // stick pushed up
                 Case{PadAxis::LeftY, 0.6f, "Vertical", -0.5f}}) {
    Send(Axis(c.axis, c.value));
    EXPECT_NEAR(Input::GetAxis(c.name), c.expected, 1e-4f) << c.name << " " << c.value;
    // Centres the stick again; the last row would otherwise leave -0.5 on Vertical and spoil the
    // trigger sums below.
    Send(Axis(c.axis, 0));
  }
  Send(Axis(PadAxis::TriggerRight, 0.8f));
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.8f, 1e-4f) << "gas";
  Send(Axis(PadAxis::TriggerLeft, 1.0f));
  // The triggers add up on one axis, gas as plus and brake as minus: 0.8 - 1.0 = -0.2.
  EXPECT_NEAR(Input::GetAxis("Vertical"), -0.2f, 1e-4f) << "brake takes away";
  Send(Axis(PadAxis::TriggerRight, 0));
  Send(Axis(PadAxis::TriggerLeft, 0));

  Send(Axis(PadAxis::RightX, 1.0f));
  // The axis event just records where the stick is. Tick turns that into aim movement for the time
  // passed, so a stick held for half a second gives half of kAimSpeed.
  mapper.Tick(0.5f);
  EXPECT_NEAR(Input::GetAxis("Mouse X"), InputMapper::kAimSpeed * 0.5f, 1e-3f) << "right stick aims";
  Input::EndFrame();
  // The stick is still pushed over, but its movement belonged to the frame that ended; more comes
  // with the next Tick.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
}

TEST_F(InputEventTest, PadButtonsAndUnplugging) {
  Send(Pad(PadButton::A, true));
  EXPECT_TRUE(Input::GetButton("Fire1"));
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  Send(Pad(PadButton::Start, true));
  // Start acts as the P key, so its release further down has to lift P again.
  EXPECT_TRUE(Input::GetKey("P"));
  Send(Pad(PadButton::DpadRight, true));
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
  Send(Pad(PadButton::Start, false));
  EXPECT_FALSE(Input::GetKey("P"));
  Send(Axis(PadAxis::LeftX, -1));
  InputEvent gone;
  gone.type = InputEventType::PadRemoved;
  // A, the d-pad and the stick are all still in use here and no release events follow, so the
  // mapper has to let go of them itself.
  Send(gone);
  EXPECT_FALSE(Input::GetButton("Fire1")) << "an unplugged pad holds nothing down";
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0) << "nor its d-pad: the car does not steer on by itself";
}

TEST_F(InputEventTest, AccelerometerAndFocusLoss) {
  EXPECT_FALSE(Input::hasAccelerometer());
  InputEvent a;
  a.type = InputEventType::Accelerometer;
  a.acceleration = {0.3f, 0, -0.95f};
  Send(a);
  // There is no separate announcement of the sensor: the first reading is what makes it count as
  // present.
  EXPECT_TRUE(Input::hasAccelerometer());
  EXPECT_FLOAT_EQ(Input::acceleration().x, 0.3f);

  Send(Key(InputEventType::KeyDown, "D"));
  Send(Mouse(InputEventType::MouseDown, {10, 10}));
  Send(Finger(InputEventType::FingerDown, 3, {0.5f, 0.5f}));
  // A window without focus may never get the matching release events, so the key, the mouse button
  // and the finger all have to be dropped at once.
  mapper.ReleaseAll();
  EXPECT_FALSE(Input::GetKey("D"));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 0);
  // Covers both the mouse's pointer -1 and the finger's pointer, which a leftover press would keep
  // active on the interface.
  EXPECT_EQ(EventSystem::activePointers(), 0);
}

}  // namespace
}  // namespace sc
