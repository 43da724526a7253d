// Desktop keys tap their buttons like a finger: one tap per press, the first usable
// button of a key wins, hidden or locked buttons ignore the key.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/ui/ingame/KeyboardShortcuts.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class KeyboardShortcutsTest : public test::SceneFixture {
 public:
  void SetUp() override {
    SceneFixture::SetUp();
    Input::Reset();
  }
  void TearDown() override {
    Input::Reset();
    SceneFixture::TearDown();
  }
  void Press(const std::string& key) {
    Input::SetKey(key, true);
    Step();
    Input::EndFrame();
    Input::SetKey(key, false);
    Step();
    Input::EndFrame();
  }
};

TEST_F(KeyboardShortcutsTest, EscapePausesThenResumesOnTheNextPress) {
  auto* pause = Make("Pause")->AddComponent<Button>();
  auto* panel = Make("PausePanel");
  auto* resume = Make("Resume", panel)->AddComponent<Button>();
  panel->SetActive(false);
  pause->onClick.Add([&] {
    panel->SetActive(true);
    pause->object().SetActive(false);
  });
  resume->onClick.Add([&] {
    panel->SetActive(false);
    pause->object().SetActive(true);
  });
  auto* keys = Make("Keys")->AddComponent<KeyboardShortcuts>();
  keys->Bind("Escape", pause);
  keys->Bind("Escape", resume);
  Step();

  Press("Escape");
  EXPECT_TRUE(panel->activeInHierarchy()) << "one press pauses and does not resume in the same frame";
  Press("Escape");
  EXPECT_FALSE(panel->activeInHierarchy());
  Step(5);  // a held-down state without a new press taps nothing
  EXPECT_FALSE(panel->activeInHierarchy());
}

TEST_F(KeyboardShortcutsTest, HiddenOrLockedButtonsIgnoreTheirKey) {
  int taps = 0;
  auto* button = Make("Camera")->AddComponent<Button>();
  button->onClick.Add([&] { ++taps; });
  auto* keys = Make("Keys")->AddComponent<KeyboardShortcuts>();
  keys->Bind("C", button);
  Step();
  Press("C");
  EXPECT_EQ(taps, 1);
  button->interactable = false;
  Press("C");
  button->interactable = true;
  button->object().SetActive(false);
  Press("C");
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace sc
