// A long press fires once per press, within one 0.1 s check after the hold
// duration, only on an interactable button and never while the game is paused.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Screen.h"
#include "game/components/ButtonLongPressListener.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Drives a real button through the event system and counts long presses and clicks separately.
// SetUp lays out one button, hooks both counters to it and runs a frame. Hold presses and lets
// time pass but does not release, so a test must send PointerUp itself when it needs the press to
// end.
class ButtonLongPressListenerTest : public test::SceneFixture {
 protected:
  Button* button = nullptr;
  ButtonLongPressListener* listener = nullptr;
  int fired = 0;
  int clicks = 0;
  // The middle of the 1920 x 1080 screen, which is also the middle of the 200 x 100 button.
  const Vec2 center{960, 540};

  void SetUp() override {
    SceneFixture::SetUp();
    Screen::SetSize(1920, 1080);
    EventSystem::Reset();
    auto* canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    auto* o = Make("Plus", canvas);
    o->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0, 0}, {200, 100});
    o->AddComponent<Image>();
    button = o->AddComponent<Button>();
    button->onClick.Add([this] { ++clicks; });
    listener = o->AddComponent<ButtonLongPressListener>();
    listener->onLongPress.Add([this] { ++fired; });
    Step();
  }
  void TearDown() override {
    EventSystem::Reset();
    SceneFixture::TearDown();
  }
  void Hold(float seconds) {
    EventSystem::PointerDown(0, center);
    StepSeconds(seconds);
  }
};

TEST_F(ButtonLongPressListenerTest, HoldTimes) {
  // Holds of 0.45 s and 0.65 s bracket the firing moment, and 3.0 s shows that a continued hold
  // does not repeat.
  struct Case {
    float hold;
    int fires;
  } cases[] = {{0.3f, 0}, {0.45f, 0}, {0.65f, 1}, {1.0f, 1}, {3.0f, 1}};
  for (const auto& c : cases) {
    fired = 0;
    Hold(c.hold);
    EventSystem::PointerUp(0, center);
    EXPECT_EQ(fired, c.fires) << "held " << c.hold << " s";
    EXPECT_FALSE(listener->isLongPressed) << "release clears the flag";
    StepSeconds(0.3f);  // the released press's check ends without firing
  }
}

TEST_F(ButtonLongPressListenerTest, ButtonStillGetsThePressAndTheClick) {
  EventSystem::PointerDown(0, center);
  EXPECT_TRUE(button->pressed()) << "the button shares the object and sees the press too";
  EXPECT_TRUE(listener->isPointerDown);
  EventSystem::PointerUp(0, center);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonLongPressListenerTest, ReleasedBeforeTheHoldNeverFiresLater) {
  Hold(0.3f);
  EventSystem::PointerUp(0, center);
  // This wait outlasts the longest firing delay, so a check left over from the released press
  // would show up here.
  StepSeconds(1.0f);
  EXPECT_EQ(fired, 0);
}

TEST_F(ButtonLongPressListenerTest, NotInteractableMarksThePressButFiresNothing) {
  button->interactable = false;
  Hold(1.0f);
  // The flag reports the long hold even on a disabled button; only the callback is held back.
  EXPECT_TRUE(listener->isLongPressed);
  EXPECT_EQ(fired, 0);
}

TEST_F(ButtonLongPressListenerTest, PausedGameHoldsTheCheck) {
  Time::SetTimeScale(0);
  Hold(2.0f);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(listener->isLongPressed);
  Time::SetTimeScale(1);
  // By itself 0.15 s is too short to fire, so the 2 s held during the pause count towards the hold
  // while the check waits for game time.
  StepSeconds(0.15f);
  EXPECT_EQ(fired, 1) << "the first check after the pause sees the long hold";
}

}  // namespace
}  // namespace sc
