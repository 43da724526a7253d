// Desktop keys tap their buttons like a finger: one tap per press, the first usable
// button of a key wins, and a button that is hidden, locked or covered by a panel
// ignores its key as it would ignore a finger.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/ui/ingame/KeyboardShortcuts.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class KeyboardShortcutsTest : public test::SceneFixture {
 public:
  void SetUp() override {
    SceneFixture::SetUp();
    Input::Reset();
    Screen::SetSize(1920, 1080);
    EventSystem::Reset();
    canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
  }
  void TearDown() override {
    Input::Reset();
    SceneFixture::TearDown();
  }
  // An on-screen control, drawn above everything made before it.
  SceneObject* Ui(const std::string& name, Vec2 pos, Vec2 size, SceneObject* parent = nullptr) {
    SceneObject* o = Make(name, parent ? parent : canvas);
    o->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, pos, size);
    o->AddComponent<Image>();
    return o;
  }
  Button* MakeButton(const std::string& name, Vec2 pos, SceneObject* parent = nullptr) {
    return Ui(name, pos, {200, 100}, parent)->AddComponent<Button>();
  }
  void Press(const std::string& key) {
    Input::SetKey(key, true);
    Step();
    Input::EndFrame();
    Input::SetKey(key, false);
    Step();
    Input::EndFrame();
  }
  SceneObject* canvas = nullptr;
};

// The pause button stays active under the pause panel: the panel covers it, so the
// second Escape reaches resume and not pause again.
TEST_F(KeyboardShortcutsTest, EscapePausesThenResumesOnTheNextPress) {
  int pauses = 0;
  auto* pause = MakeButton("Pause", {800, 450});
  SceneObject* panel = Ui("PausePanel", {0, 0}, {1920, 1080});
  auto* resume = MakeButton("Resume", {0, 0}, panel);
  panel->SetActive(false);
  pause->onClick.Add([&] {
    ++pauses;
    panel->SetActive(true);
  });
  resume->onClick.Add([&] { panel->SetActive(false); });
  auto* keys = Make("Keys")->AddComponent<KeyboardShortcuts>();
  keys->Bind("Escape", pause);
  keys->Bind("Escape", resume);
  Step();

  Press("Escape");
  EXPECT_TRUE(panel->activeInHierarchy()) << "one press pauses and does not resume in the same frame";
  Press("Escape");
  EXPECT_FALSE(panel->activeInHierarchy()) << "the second press resumes";
  EXPECT_EQ(pauses, 1);
  Step(5);  // a held-down state without a new press taps nothing
  EXPECT_FALSE(panel->activeInHierarchy());
  Press("Escape");
  EXPECT_TRUE(panel->activeInHierarchy()) << "and the third pauses again";
}

TEST_F(KeyboardShortcutsTest, AKeyReachesItsButtonOnlyWhenAFingerWould) {
  struct Case {
    const char* what;
    bool hidden, locked, covered, coverBlocks;
    int taps;
  };
  const Case cases[] = {
      {"visible and on top", false, false, false, true, 1},
      {"hidden", true, false, false, true, 0},
      {"locked", false, true, false, true, 0},
      {"under a panel (time up, level clear)", false, false, true, true, 0},
      {"under a picture that lets taps through", false, false, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int taps = 0;
    auto* button = MakeButton("Camera", {-600, 300});
    button->onClick.Add([&] { ++taps; });
    // The button's caption sits on it and takes no taps of its own.
    Ui("Caption", {0, 0}, {150, 50}, &button->object())->GetComponent<Image>()->raycastTarget = false;
    SceneObject* cover = Ui("Cover", {0, 0}, {1920, 1080});
    cover->GetComponent<Image>()->raycastTarget = c.coverBlocks;
    cover->SetActive(c.covered);
    button->object().SetActive(!c.hidden);
    button->interactable = !c.locked;
    auto* keys = Make("Keys")->AddComponent<KeyboardShortcuts>();
    keys->Bind("C", button);
    Step();
    Press("C");
    EXPECT_EQ(taps, c.taps);
    for (SceneObject* o : {&button->object(), cover, &keys->object()}) DestroyImmediate(o);
    Step();
  }
}

}  // namespace
}  // namespace sc
