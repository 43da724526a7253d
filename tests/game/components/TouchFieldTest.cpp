// The drag area measures the pressing pointer's movement per frame, from the
// press position on the first frame, and nothing while not pressed.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "game/components/TouchField.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Feeds pointer events to a drag area that fills the canvas, so every position used here lands on
// it. The field takes its measurement during a frame, which is why each test moves the pointer,
// steps, and only then reads TouchDist. Event system and input are reset on both sides because
// they outlive the scene.
class TouchFieldTest : public test::SceneFixture {
 protected:
  TouchField* field = nullptr;
  void SetUp() override {
    SceneFixture::SetUp();
    Screen::SetSize(1920, 1080);
    EventSystem::Reset();
    Input::Reset();
    auto* canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    auto* area = Make("Area", canvas);
    area->AddComponent<RectTransform>()->Stretch();
    area->AddComponent<Image>();
    field = area->AddComponent<TouchField>();
    Step();
  }
  void TearDown() override {
    EventSystem::Reset();
    Input::Reset();
    SceneFixture::TearDown();
  }
};

TEST_F(TouchFieldTest, MeasuresFromThePressThenFrameByFrame) {
  // Pointer 3 shows that the field follows the pointer that pressed it, not simply the first one.
  EventSystem::PointerDown(3, {500, 400});
  EXPECT_TRUE(field->Pressed);
  EventSystem::PointerMove(3, {530, 390});
  Step();
  EXPECT_EQ(field->TouchDist, Vec2(30, -10)) << "first frame measures from the press position";
  EventSystem::PointerMove(3, {540, 395});
  Step();
  // Measured from the previous frame: 540 - 530 = 10 and 395 - 390 = 5.
  EXPECT_EQ(field->TouchDist, Vec2(10, 5));
  Step();
  EXPECT_EQ(field->TouchDist, Vec2(0, 0)) << "held still";
  EventSystem::PointerUp(3, {540, 395});
  EXPECT_FALSE(field->Pressed);
  Step();
  EXPECT_EQ(field->TouchDist, Vec2(0, 0)) << "released";
}

TEST_F(TouchFieldTest, PressWithoutMovementMeasuresNothing) {
  // A base left at the origin would report (800, 600) on the first frame.
  EventSystem::PointerDown(0, {800, 600});
  for (int i = 0; i < 3; ++i) {
    Step();
    EXPECT_EQ(field->TouchDist, Vec2(0, 0));
  }
}

TEST_F(TouchFieldTest, PointerNoLongerTrackedFallsBackToTheMouse) {
  PointerEventData e;
  e.pointerId = -1;
  e.position = {100, 100};
  // The event system never sees this press, so the movement comes from the mouse: 160 - 100 = 60
  // and 120 - 100 = 20.
  field->OnPointerDown(e);  // a press delivered without a tracked pointer
  Input::SetMousePosition({160, 120});
  Step();
  EXPECT_EQ(field->TouchDist, Vec2(60, 20));
  // The current position becomes the base of the next frame's measurement.
  EXPECT_EQ(field->PointerOld, Vec2(160, 120));
}

}  // namespace
}  // namespace sc
