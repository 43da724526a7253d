// Drag areas feed "Mouse X"/"Mouse Y"; fire buttons hold "Fire1".
#include <gtest/gtest.h>

#include "kits/KitFixture.h"
#include "kits/touch/TouchAxisArea.h"
#include "kits/touch/TouchButtonInput.h"

namespace sc {
namespace {

// Feeds pointer events to touch controls and reads the outcome through Input, as game code would.
// The drag area turns finger movement into per-frame axis deltas, and the button control turns a
// press into a named button with down and up edges. Input::EndFrame marks the frame boundary: it
// clears the deltas and the down edge, but a held button stays held.
class TouchAxisAreaTest : public test::KitFixture {
 protected:
  TouchAxisArea* area = nullptr;
  void SetUp() override {
    KitFixture::SetUp();
    // The right half of the screen, as the aiming drag panel.
    SceneObject* panel = MakeRect(MakeCanvas(), "DragPanel", {960, 0}, {960, 1080});
    area = panel->AddComponent<TouchAxisArea>();
    area->sensitivity = 0.1f;
  }
};

TEST_F(TouchAxisAreaTest, DragsBecomeAxisDeltasForTheFrame) {
  struct Move {
    Vec2 to;
    float x, y;  // axes after this move, within the frame
  };
  // Small moves are held back until the drag starts, then counted in full.
  const Move moves[] = {{{903, 300}, 0, 0}, {{906, 300}, 0, 0}, {{912, 304}, 1.2f, 0.4f}, {{942, 284}, 4.2f, -1.6f}};
  EventSystem::PointerDown(0, {900, 300});
  EXPECT_TRUE(area->pressed());
  // Axes add up over the frame, so each row is the total from the press times 0.1: (942 - 900) *
  // 0.1 = 4.2 and (284 - 300) * 0.1 = -1.6. The first two rows, 3 and 6 pixels out, are still
  // below the drag threshold.
  for (const Move& m : moves) {
    EventSystem::PointerMove(0, m.to);
    EXPECT_NEAR(Input::GetAxis("Mouse X"), m.x, 1e-4f) << m.to.x;
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), m.y, 1e-4f) << m.to.x;
  }
  Input::EndFrame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
  // The drag is already under way, so these 10 pixels count at once, with no new threshold to
  // pass.
  EventSystem::PointerMove(0, {952, 284});
  EXPECT_NEAR(Input::GetAxis("Mouse X"), 1.0f, 1e-4f);
  EventSystem::PointerUp(0, {952, 284});
  EXPECT_FALSE(area->pressed());
}

TEST_F(TouchAxisAreaTest, OnlyTheFingerThatPressedDrivesTheAxes) {
  EventSystem::PointerDown(1, {900, 300});
  EventSystem::PointerDown(2, {1100, 300});
  // Both fingers are inside the area; if this one counted, its 100 pixels would give 10.
  EventSystem::PointerMove(2, {1200, 300});
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
  EventSystem::PointerMove(1, {920, 300});
  EXPECT_NEAR(Input::GetAxis("Mouse X"), 2.0f, 1e-4f);
}

TEST_F(TouchAxisAreaTest, PressesOutsideTheAreaFeedNothing) {
  EventSystem::PointerDown(0, {100, 300});  // left half: not the drag panel
  // The panel begins at 960 * 2/3 = 640 screen pixels, so the finger never reaches it.
  EventSystem::PointerMove(0, {300, 300});
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
  EXPECT_FALSE(area->pressed());
}

class TouchButtonInputTest : public test::KitFixture {
 protected:
  TouchButtonInput* fire = nullptr;
  void SetUp() override {
    KitFixture::SetUp();
    // In screen pixels this covers x from 1000 to 1200 and y from about 67 to 267, which holds the
    // press at (1100, 150).
    SceneObject* btn = MakeRect(MakeCanvas(), "FireButton", {1500, 100}, {300, 300});
    fire = btn->AddComponent<TouchButtonInput>();
  }
};

TEST_F(TouchButtonInputTest, HoldsFire1WhilePressedWithEdges) {
  EventSystem::PointerDown(3, {1100, 150});
  EXPECT_TRUE(Input::GetButton("Fire1"));
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  Input::EndFrame();
  EXPECT_TRUE(Input::GetButton("Fire1"));
  EXPECT_FALSE(Input::GetButtonDown("Fire1"));
  EventSystem::PointerUp(3, {1100, 150});
  EXPECT_FALSE(Input::GetButton("Fire1"));
  EXPECT_TRUE(Input::GetButtonUp("Fire1"));
}

TEST_F(TouchButtonInputTest, HidingAHeldButtonReleasesIt) {
  EventSystem::PointerDown(0, {1100, 150});
  // The finger is never lifted, so hiding must release the button or it would fire for ever.
  fire->object().SetActive(false);
  EXPECT_FALSE(Input::GetButton("Fire1"));
}

TEST_F(TouchButtonInputTest, ANamedButtonLeavesFire1Alone) {
  // Set before the press, so the whole press goes to the new name.
  fire->buttonName = "Horn";
  EventSystem::PointerDown(0, {1100, 150});
  EXPECT_TRUE(Input::GetButton("Horn"));
  EXPECT_FALSE(Input::GetButton("Fire1"));
}

}  // namespace
}  // namespace sc
