// A tap on a locked level button says what opens it and rattles the button; a tap
// on an open one says nothing.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/core/PrefKeys.h"
#include "game/ui/menu/JeepLevelSelector.h"
#include "game/ui/menu/LockedLevelHint.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Puts one open and one locked level button on a canvas and taps them through the event system.
// The stored progress decides which is which when the selectors start on the first step, so a test
// must step before it asks for the lock state or taps. The hint then shows the shared message and
// moves the button, and both effects have to end by themselves.
class LockedLevelHintTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Screen::SetSize(1920, 1080);
    EventSystem::Reset();
    // Level 3 is the current one, so of the two buttons level 2 is open and level 5 is locked.
    Prefs::SetInt(keys::HighestJeepLevelCleared, 3);
    BuildScope scope(scene());
    SceneObject* canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    message = Make("LockedHint", canvas)->AddComponent<Text>();
    message->object().SetActive(false);
    for (int level : {2, 5}) {
      SceneObject* b = Make("Level" + std::to_string(level), canvas);
      b->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {level == 2 ? -400.0f : 400.0f, 0}, {200, 200});
      b->AddComponent<Image>();
      b->AddComponent<Button>();
      auto* sel = b->AddComponent<JeepLevelSelector>();
      sel->level = level;
      auto* hint = b->AddComponent<LockedLevelHint>();
      hint->selector = sel;
      hint->message = message;
      (level == 2 ? open : locked) = hint;
    }
  }
  void TearDown() override {
    EventSystem::Reset();
    SceneFixture::TearDown();
  }
  static void Tap(Vec2 at) {
    EventSystem::PointerDown(1, at);
    EventSystem::PointerUp(1, at);
  }
  Text* message = nullptr;
  LockedLevelHint* open = nullptr;
  LockedLevelHint* locked = nullptr;
};

TEST_F(LockedLevelHintTest, ALockedLevelSaysWhatOpensItAndRattles) {
  Step();
  ASSERT_TRUE(locked->locked());
  ASSERT_FALSE(open->locked());
  auto* rect = locked->GetComponent<RectTransform>();
  // Taken after the first step and before any tap, so it is the position the rattle must return
  // to.
  const Vec2 rest = rect->anchoredPosition;

  // The buttons sit 400 to either side of the centre of the 1920 x 1080 screen, which is (960,
  // 540).
  Tap({960 - 400, 540});  // the open level
  EXPECT_FALSE(message->object().activeSelf());

  Tap({960 + 400, 540});
  EXPECT_TRUE(message->object().activeSelf());
  // The hint names the level that is open now, 3, and not level 4, which comes just before the
  // tapped one.
  EXPECT_EQ(message->text, "Clear level 3 first");
  Step(3);
  EXPECT_NE(rect->anchoredPosition.x, rest.x);  // nudged
  StepSeconds(0.5f);
  EXPECT_EQ(rect->anchoredPosition, rest);  // and back in place
  // About 2.2 seconds after the tap the message must have hidden itself.
  StepSeconds(1.7f);
  EXPECT_FALSE(message->object().activeSelf());
}

}  // namespace
}  // namespace sc
