// The floating joystick: appears under the finger, values from the finger's offset.
#include <gtest/gtest.h>

#include <cmath>

#include "kits/KitFixture.h"
#include "kits/joystick/FloatingJoystick.h"

namespace sc {
namespace {

// Sends pointer events to a joystick covering the left half of the screen and reads its axes, its
// knob and whether it is visible. Pointer positions are screen pixels while the layout uses canvas
// reference units, so expected values go through radiusPx. A gesture runs from PointerDown, which
// places the stick, through PointerMove, which sets the values, to PointerUp or hiding, which
// clears them.
class FloatingJoystickTest : public test::KitFixture {
 protected:
  FloatingJoystick* stick = nullptr;
  RectTransform* bg = nullptr;
  RectTransform* knob = nullptr;
  float radiusPx = 0;
  void SetUp() override {
    KitFixture::SetUp();
    // The left half of the screen; a 300-pixel (reference) stick.
    SceneObject* area = MakeRect(MakeCanvas(), "_JoyStick", {0, 0}, {960, 1080});
    stick = area->AddComponent<FloatingJoystick>();
    SceneObject* back = MakeRect(area, "Background", {0, 0}, {300, 300});
    // Background and knob stay out of raycasts, so presses land on the area that carries the
    // joystick.
    back->GetComponent<Image>()->raycastTarget = false;
    bg = back->GetComponent<RectTransform>();
    SceneObject* handle = MakeRect(back, "Handle", {0, 0}, {120, 120});
    handle->GetComponent<Image>()->raycastTarget = false;
    knob = handle->GetComponent<RectTransform>();
    // Centred anchors and pivot make the knob rest on the middle of the background.
    knob->anchorMin = knob->anchorMax = knob->pivot = {0.5f, 0.5f};
    stick->background = bg;
    stick->handle = knob;
    // Half of the 300-unit stick is 150 reference units; a 720-pixel screen against a 1080
    // reference scales that by 2/3.
    radiusPx = 150 * (720.0f / 1080.0f);  // 100 screen pixels
    Step();
  }
};

TEST_F(FloatingJoystickTest, AppearsWhereTheFingerGoesDown) {
  EXPECT_FALSE(bg->object().activeSelf());
  EventSystem::PointerDown(0, {300, 200});
  EXPECT_TRUE(bg->object().activeSelf());
  Vec2 c = bg->WorldRect().center();
  EXPECT_NEAR(c.x, 300, 0.5f);
  EXPECT_NEAR(c.y, 200, 0.5f);
  // The stick centres itself on the press, so a press alone gives no deflection.
  EXPECT_FLOAT_EQ(stick->Horizontal(), 0);
  EXPECT_FLOAT_EQ(stick->Vertical(), 0);
}

TEST_F(FloatingJoystickTest, ValuesFollowTheFingerWithinOneRadius) {
  struct Case {
    Vec2 offset;  // screen pixels from the press
    float h, v;
  };
  // Offsets are divided by the 100-pixel radius: (-30, 40) gives -0.3 and 0.4. Longer ones are cut
  // to length 1 with their direction kept, so (100, 100), about 141 pixels long, becomes 0.707 on
  // both axes.
  const Case cases[] = {
      {{50, 0}, 0.5f, 0},
      {{0, -100}, 0, -1},
      {{300, 0}, 1, 0},
      {{-30, 40}, -0.3f, 0.4f},
      {{100, 100}, std::sqrt(0.5f), std::sqrt(0.5f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
    EventSystem::PointerDown(0, {400, 500});
    EventSystem::PointerMove(0, Vec2(400, 500) + c.offset);
    EXPECT_NEAR(stick->Horizontal(), c.h, 1e-3f);
    EXPECT_NEAR(stick->Vertical(), c.v, 1e-3f);
    EXPECT_LE(glm::length(stick->Direction()), 1.0001f);
    EventSystem::PointerUp(0, Vec2(400, 500) + c.offset);
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0);
    EXPECT_FLOAT_EQ(stick->Vertical(), 0);
    EXPECT_FALSE(bg->object().activeSelf());
  }
}

TEST_F(FloatingJoystickTest, DeadZoneAndHandleRange) {
  stick->deadZone = 0.2f;
  stick->handleRange = 0.5f;
  EventSystem::PointerDown(0, {400, 500});
  EventSystem::PointerMove(0, {415, 500});  // 0.15 of a radius: dead
  EXPECT_FLOAT_EQ(stick->Horizontal(), 0);
  // The dead zone does not lower the top value. The knob moves 0.5 * 100 = 50 pixels, while the
  // axis still reads 1.
  EventSystem::PointerMove(0, {500, 500});  // a full radius: 1, the handle half way out
  EXPECT_FLOAT_EQ(stick->Horizontal(), 1);
  Vec2 h = knob->WorldRect().center();
  EXPECT_NEAR(h.x - 400, radiusPx * 0.5f, 0.5f);
}

TEST_F(FloatingJoystickTest, ASecondFingerDoesNotTakeOverAndHidingReleases) {
  EventSystem::PointerDown(0, {400, 500});
  EventSystem::PointerMove(0, {450, 500});
  // This press is inside the area too, so it is the first finger's hold that keeps it out. Had it
  // taken over, the move below would give a negative value instead of 0.5.
  EventSystem::PointerDown(1, {200, 200});
  EventSystem::PointerMove(1, {100, 100});
  EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-3f);
  // No PointerUp follows, so hiding has to clear the value itself or the stick would stay
  // deflected.
  stick->object().SetActive(false);
  EXPECT_FLOAT_EQ(stick->Horizontal(), 0);
}

}  // namespace
}  // namespace sc
