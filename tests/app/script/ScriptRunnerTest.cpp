// The script runner on a small menu: taps go through the event system like a
// finger (covered and disabled buttons do not fire), presses stay down, waits time
// out with what they found, expectations compare with the live scene and store.
#include <gtest/gtest.h>

#include <functional>

#include "app/script/ScriptRunner.h"
#include "content/scenes/UiBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "support/SceneFixture.h"

namespace sc::app {
namespace {

// Builds a small menu of working, disabled, covered and hidden buttons, plays short text scripts
// against it and checks what they do to buttons, input, preferences and scenes. Runner parses the
// text and supplies a host whose report fills `reported`. Play then alternates one Tick with one
// engine frame until Tick returns 0, for a script that reached quit, or 1, for a failed line. A
// script that runs out of lines without quit keeps returning -1. Frame counts rest on the fixed 60
// Hz step, so 0.5 s is 30 frames.
constexpr float kDt = 1.0f / 60.0f;

// SetUp builds the menu anew for each test, so the click counters start at zero and a test may
// switch objects on or off without touching the next. The raw pointers refer to objects of the
// scene and own nothing.
class ScriptRunnerTest : public test::SceneFixture {
 protected:
  Button* play = nullptr;
  Button* shop = nullptr;     // not interactable
  Button* covered = nullptr;  // under the Cover panel
  SceneObject* cover = nullptr;
  SceneObject* hidden = nullptr;
  int playClicks = 0, shopClicks = 0, coveredClicks = 0;
  std::vector<std::string> reported;

  void SetUp() override {
    SceneFixture::SetUp();
    // Click points appear in pixels in the expected messages, so the screen size is part of what
    // the tests check.
    Screen::SetSize(1280, 720);
    EventSystem::Reset();
    Input::Reset();
    Scene& s = scene();
    SceneObject* canvas = ui::MakeCanvas(s, "Canvas");
    Image* menu = ui::Panel(s, canvas, "Menu", ui::anchor::Center, {0, 0}, {1200, 900});
    // In canvas units from the centre, the three buttons span y 240 to 360, 40 to 160 and -160 to
    // -40. The cover below spans -200 to 0, so it hides the whole ads button and leaves the shop
    // button free.
    play = ui::MakeButton(s, &menu->object(), "PlayButton", "PLAY", ui::anchor::Center, {0, 300}, {400, 120});
    shop = ui::MakeButton(s, &menu->object(), "ShopButton", "SHOP", ui::anchor::Center, {0, 100}, {400, 120});
    covered = ui::MakeButton(s, &menu->object(), "AdsButton", "ADS", ui::anchor::Center, {0, -100}, {400, 120});
    // Drawn after the buttons, so it lies over the ads button.
    cover = &ui::Panel(s, canvas, "Cover", ui::anchor::Center, {0, -100}, {600, 200})->object();
    // Made after the cover because the two overlap: HiddenButton is tapped at the canvas centre,
    // right on the cover's upper edge, and has to lie on top once this panel is shown.
    hidden = &ui::Panel(s, canvas, "Hidden", ui::anchor::Center, {0, 0}, {300, 300})->object();
    ui::MakeButton(s, hidden, "HiddenButton", "OK", ui::anchor::Center, {0, 0}, {200, 100});
    hidden->SetActive(false);
    ui::Label(s, canvas, "Title", "STEEL CONVOY", ui::anchor::Top, {0, -80}, {1200, 120});
    // A second Title makes the bare name ambiguous, while Canvas/Title and Canvas/Menu/Title stay
    // distinct paths.
    ui::Label(s, &menu->object(), "Title", "MENU", ui::anchor::Top, {0, -40}, {600, 80});
    shop->interactable = false;
    play->onClick.Add([this] { ++playClicks; });
    shop->onClick.Add([this] { ++shopClicks; });
    covered->onClick.Add([this] { ++coveredClicks; });
  }
  void TearDown() override {
    // Pointers and keys are static state, and some tests end with a press held or W down. Without
    // the resets that would outlive the test.
    Input::Reset();
    EventSystem::Reset();
    SceneFixture::TearDown();
  }

  // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value. A host
  // with its own report keeps it. The default one holds `this`, so the runner must not outlive the
  // fixture.
  ScriptRunner Runner(const std::string& text, ScriptHost host = {}) {
    Script s;
    std::string error;
    EXPECT_TRUE(Script::Parse(text, "t.txt", s, error)) << error;
    if (!host.report) host.report = [this](const std::string& line) { reported.push_back(line); };
    return ScriptRunner(std::move(s), std::move(host));
  }

  struct Result {
    int status;
    int frames;  // frames the engine ran before the runner gave a status
  };
  // Drives the runner the way the app does: Tick, then a frame, until a status.
  Result Play(ScriptRunner& r, int maxFrames = 600, const std::function<void(int)>& eachFrame = {}) {
    // Tick comes first, so a status given at once means 0 frames. eachFrame(f) runs after Tick f
    // and before the engine frame, so what it changes is seen by Tick f + 1 at the earliest.
    for (int f = 0; f < maxFrames; ++f) {
      int status = r.Tick();
      if (status >= 0) return {status, f};
      if (eachFrame) eachFrame(f);
      Step(1, kDt);
    }
    // The frame budget ran out, with the script still waiting or finished without a quit. The same
    // runner can be passed to Play again to go on from there.
    return {-1, maxFrames};
  }
};

// A tap that fires nothing is not a failed line: the script still reaches quit with status 0, and
// only the counters tell which taps took effect.
TEST_F(ScriptRunnerTest, ClickFiresOnlyWhatAFingerWouldReach) {
  ScriptRunner r = Runner(
      "click Canvas/Menu/PlayButton\n"
      "click ShopButton\n"
      "click AdsButton\n"
      "quit\n");
  EXPECT_EQ(Play(r).status, 0);
  EXPECT_EQ(playClicks, 1);
  EXPECT_EQ(shopClicks, 0) << "a button that is not interactable does not fire";
  EXPECT_EQ(coveredClicks, 0) << "a covered button does not fire";
  // The ads button's centre is 100 canvas units below the screen centre (640, 360), which comes to
  // 67 pixels here: 360 - 67 = 293, with y growing upwards. This goes to the log only, so
  // `reported` stays empty.
  EXPECT_TRUE(Log::Contains("script t.txt:3: click at (640, 293) landed on 'Canvas/Cover', not on 'AdsButton'"))
      << (Log::Lines().empty() ? "" : Log::Lines().back());
  EXPECT_TRUE(reported.empty());

  // Take the cover away and make the shop interactable: the same taps now land.
  cover->SetActive(false);
  shop->interactable = true;
  ScriptRunner again = Runner("click ShopButton\nclick AdsButton\nquit\n");
  EXPECT_EQ(Play(again).status, 0);
  EXPECT_EQ(shopClicks, 1);
  EXPECT_EQ(coveredClicks, 1);
}

// Here the component is switched off while its object stays active, unlike the shop button, which
// only has interactable cleared. The tap is lost in the same way, without failing the script.
TEST_F(ScriptRunnerTest, ClickOnADisabledButtonComponentDoesNothing) {
  play->SetEnabled(false);
  ScriptRunner r = Runner("click Canvas/Menu/PlayButton\nquit\n");
  EXPECT_EQ(Play(r).status, 0);
  EXPECT_EQ(playClicks, 0);
}

// A target that is missing, ambiguous, inactive or no UI element ends the script with status 1,
// unlike a tap that merely lands elsewhere. A bare name is looked up across the live scenes,
// inactive objects included. A path is followed from its root, and the message tells where it
// broke and what was there instead.
TEST_F(ScriptRunnerTest, PointerLinesFailOnWhatCannotBeTapped) {
  struct Case {
    const char* line;
    const char* failure;
  };
  const Case cases[] = {
      {"click HiddenButton", "script t.txt:1: expected 'HiddenButton' active to click, found it inactive"},
      {"press Nope",
       "script t.txt:1: expected one object 'Nope' to press, found no object named 'Nope' in the live "
       "scenes ('DontDestroyOnLoad', 'Untitled')"},
      {"click Title",
       "script t.txt:1: expected one object 'Title' to click, found 2 objects named 'Title': "
       "Canvas/Title, Canvas/Menu/Title"},
      {"click Canvas/Menu/PlayButon",
       "script t.txt:1: expected one object 'Canvas/Menu/PlayButon' to click, found "
       "nothing at 'Canvas/Menu/PlayButon'; 'Canvas/Menu' has PlayButton, ShopButton, "
       "AdsButton, Title"},
      {"hold Menu2/Play 1",
       "script t.txt:1: expected one object 'Menu2/Play' to hold, found no root object 'Menu2' "
       "(roots: Canvas, Plain)"},
      {"click Plain", "script t.txt:1: expected a UI element at 'Plain', found an object without a screen rectangle"},
      {"release Canvas/Menu/PlayButton",
       "script t.txt:1: expected a press on 'Canvas/Menu/PlayButton' to release, "
       "found none held"},
  };
  // A root object without a screen rectangle. It has to exist before the cases run, since the
  // Menu2 message lists it among the roots.
  Make("Plain");
  for (const auto& tc : cases) {
    reported.clear();
    ScriptRunner r = Runner(std::string(tc.line) + "\nquit\n");
    EXPECT_EQ(Play(r).status, 1) << tc.line;
    // A failure is reported exactly once, and failure() keeps the same text. ASSERT guards the
    // read of reported[0].
    ASSERT_EQ(reported.size(), 1u) << tc.line;
    EXPECT_EQ(reported[0], tc.failure);
    EXPECT_EQ(r.failure(), tc.failure);
  }
  EXPECT_EQ(playClicks, 0);
}

TEST_F(ScriptRunnerTest, WaitActiveTimesOutWithWhatItFound) {
  ScriptRunner r = Runner("wait-active Canvas/Hidden 0.5\nquit\n");
  Result res = Play(r);
  EXPECT_EQ(res.status, 1);
  // Tick 0 starts the wait, and Tick 30, after 30 frames of 1/60 s, is the one that gives up.
  EXPECT_EQ(res.frames, 30) << "half a second of 60 Hz frames, not less";
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], "script t.txt:1: expected 'Canvas/Hidden' active within 0.5 s, found it inactive");

  reported.clear();
  ScriptRunner missing = Runner("\nwait-active Canvas/Hiden 0.2\n");
  EXPECT_EQ(Play(missing).status, 1);
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0],
            "script t.txt:2: expected 'Canvas/Hiden' active within 0.2 s, found nothing at 'Canvas/Hiden'; 'Canvas' "
            "has Menu, Cover, Hidden, Title");
}

TEST_F(ScriptRunnerTest, WaitActiveGoesOnOnceTheObjectShowsUp) {
  ScriptRunner r = Runner(
      "wait-active HiddenButton 5\n"
      "click HiddenButton\n"
      "expect-active Canvas/Hidden\n"
      "quit\n");
  int hiddenClicks = 0;
  // The panel is still inactive here, so its button is reached by path from the active Canvas.
  Engine::Find("Canvas")->transform().Find("Hidden/HiddenButton")->object().GetComponent<Button>()->onClick.Add([&] {
    ++hiddenClicks;
  });
  // The panel is shown after Tick 20, so Tick 21 is the first that can see it. The bounds below
  // give the click, the check and quit until frame 25, far from the 5 s timeout at 300 frames.
  Result res = Play(r, 600, [&](int f) {
    if (f == 20) hidden->SetActive(true);
  });
  EXPECT_EQ(res.status, 0) << r.failure();
  EXPECT_EQ(hiddenClicks, 1);
  EXPECT_GT(res.frames, 20);
  EXPECT_LT(res.frames, 26);
}

// The button is pressed by its path and released by its bare name, so a press has to be matched by
// object and not by the wording of the line.
TEST_F(ScriptRunnerTest, PressKeepsThePointerDownUntilRelease) {
  ScriptRunner r = Runner(
      "press Canvas/Menu/PlayButton\n"
      "wait 0.5\n"
      "release PlayButton\n"
      "quit\n");
  // One Tick puts the pointer down and goes on into the wait. pressed() is true before any engine
  // frame has run.
  ASSERT_EQ(r.Tick(), -1);
  EXPECT_TRUE(play->pressed());
  EXPECT_TRUE(EventSystem::IsPointerDown(ScriptRunner::kFirstPointerId));
  // Ten frames are about 0.17 s of the 0.5 s, so the extra Ticks must not reach the release line.
  Step(10, kDt);
  for (int i = 0; i < 10; ++i) r.Tick();  // still inside the wait
  EXPECT_TRUE(play->pressed());
  EXPECT_EQ(playClicks, 0) << "nothing fires while the finger is down";
  Result res = Play(r);
  EXPECT_EQ(res.status, 0) << r.failure();
  EXPECT_FALSE(play->pressed());
  EXPECT_EQ(playClicks, 1) << "the release over the button is the click";
  EXPECT_EQ(EventSystem::activePointers(), 0);
}

TEST_F(ScriptRunnerTest, HoldPressesForItsTimeThenLifts) {
  ScriptRunner r = Runner("hold PlayButton 0.5\nquit\n");
  int pressedFrames = 0;
  // The callback runs between Tick and the engine frame, so the frame of the press itself is
  // counted. The Tick that lifts the pointer comes before its callback, so that frame is not: 0.5
  // s gives 30.
  Result res = Play(r, 600, [&](int) {
    if (play->pressed()) ++pressedFrames;
  });
  EXPECT_EQ(res.status, 0) << r.failure();
  EXPECT_EQ(pressedFrames, 30);
  EXPECT_EQ(playClicks, 1);
  EXPECT_FALSE(play->pressed());
}

TEST_F(ScriptRunnerTest, TwoPressesUseTheirOwnPointers) {
  // AdsButton lies under the cover, yet its press takes a pointer of its own. The third line fails
  // because the first press was not released, and the failure lifts nothing: both pointers are
  // still down afterwards.
  ScriptRunner r = Runner("press PlayButton\npress AdsButton\npress PlayButton\n");
  EXPECT_EQ(Play(r).status, 1);
  EXPECT_TRUE(EventSystem::IsPointerDown(ScriptRunner::kFirstPointerId));
  EXPECT_TRUE(EventSystem::IsPointerDown(ScriptRunner::kFirstPointerId + 1));
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0],
            "script t.txt:3: expected 'PlayButton' free to press, found it still held by the press of 'PlayButton'");
}

TEST_F(ScriptRunnerTest, KeysAndAxesFeedInput) {
  // None of these lines waits, so a single Tick runs all five. With no quit the status stays -1,
  // and finished() tells that no line is left.
  ScriptRunner ok = Runner("key W down\nkey Space down\nkey Space up\naxis Horizontal -0.5\naxis Mouse X 2.5\n");
  EXPECT_EQ(ok.Tick(), -1);
  EXPECT_TRUE(ok.finished());
  EXPECT_TRUE(Input::GetKey("W"));
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1) << "W is the keyboard's forward";
  EXPECT_FALSE(Input::GetKey("Space"));
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.5f) << "mouse axes are not clamped";
}

// The stored type decides the comparison. An int needs integer text, so 1500.0 does not match
// 1500. A string must match whole, case included. A float has a small tolerance: 0.33009 (off by
// 0.00009) passes and 0.3302 (off by 0.0002) does not.
TEST_F(ScriptRunnerTest, ExpectPrefComparesWithTheStoredType) {
  struct Case {
    const char* line;
    const char* failure;  // empty: passes
  };
  const Case cases[] = {
      {"expect-pref Coins 1500", ""},
      {"expect-pref Coins 1501", "expected pref 'Coins' = 1501, found int 1500"},
      {"expect-pref Coins 1500.0", "expected pref 'Coins' = 1500.0, found int 1500"},
      {"expect-pref Volume 0.33", ""},
      {"expect-pref Volume 0.33009", ""},
      {"expect-pref Volume 0.3302", "expected pref 'Volume' = 0.3302, found float 0.33"},
      {"expect-pref Volume loud", "expected pref 'Volume' = loud, found float 0.33"},
      {"expect-pref Name Steel Convoy", ""},
      {"expect-pref Name steel convoy", "expected pref 'Name' = \"steel convoy\", found string \"Steel Convoy\""},
      {"expect-pref Zero 0", ""},
      {"expect-pref Missing 0", "expected pref 'Missing' = 0, found no stored value"},
  };
  ScriptRunner setup = Runner(
      "set-pref Coins int 1500\n"
      "set-pref Volume float 0.33\n"
      "set-pref Name string Steel Convoy\n"
      "set-pref Zero int 0\n");
  // Tick alone and not Play, since an engine frame would flush the store and the dirty check below
  // needs it unflushed.
  setup.Tick();
  ASSERT_TRUE(setup.finished());
  EXPECT_TRUE(Prefs::dirty()) << "written through the store, flushed at the end of the frame";
  for (const auto& tc : cases) {
    reported.clear();
    ScriptRunner r = Runner(std::string(tc.line) + "\nquit\n");
    int status = Play(r).status;
    if (*tc.failure == '\0') {
      EXPECT_EQ(status, 0) << tc.line << ": " << r.failure();
    } else {
      EXPECT_EQ(status, 1) << tc.line;
      EXPECT_EQ(r.failure(), std::string("script t.txt:1: ") + tc.failure);
    }
  }
}

// Text is compared whole, so STEEL does not match STEEL CONVOY. An object under an inactive parent
// counts as inactive, and the message names that parent. A missing object does not count as
// inactive, so a mistyped name cannot pass expect-inactive.
TEST_F(ScriptRunnerTest, ExpectationsOnTheScene) {
  struct Case {
    const char* line;
    const char* failure;  // empty: passes
  };
  const Case cases[] = {
      {"expect-text Canvas/Title STEEL CONVOY", ""},
      {"expect-text PlayButton PLAY", ""},  // a button's label is its child
      {"expect-text Canvas/Title \"STEEL\"", "expected text \"STEEL\" on 'Canvas/Title', found \"STEEL CONVOY\""},
      {"expect-text Cover GO", "expected text \"GO\" on 'Cover', found no text there"},
      {"expect-active Canvas/Menu/PlayButton", ""},
      {"expect-inactive Canvas/Hidden", ""},
      {"expect-inactive Canvas/Hidden/HiddenButton", ""},
      {"expect-active Canvas/Hidden/HiddenButton",
       "expected 'Canvas/Hidden/HiddenButton' active, found it inactive under the inactive 'Canvas/Hidden'"},
      {"expect-active Hidden", "expected 'Hidden' active, found it inactive"},
      {"expect-inactive Cover", "expected 'Cover' inactive, found it active"},
      {"expect-inactive Gone",
       "expected 'Gone' inactive, found no object named 'Gone' in the live scenes "
       "('DontDestroyOnLoad', 'Untitled')"},
  };
  for (const auto& tc : cases) {
    ScriptRunner r = Runner(std::string(tc.line) + "\nquit\n");
    int status = Play(r).status;
    if (*tc.failure == '\0') {
      EXPECT_EQ(status, 0) << tc.line << ": " << r.failure();
    } else {
      EXPECT_EQ(status, 1) << tc.line;
      EXPECT_EQ(r.failure(), std::string("script t.txt:1: ") + tc.failure);
    }
  }
}

TEST_F(ScriptRunnerTest, WaitSceneFollowsALoad) {
  // Registered with the number 40, which the script's third line waits for: wait-scene takes a
  // scene's name or its number.
  SceneManager::Register("ScriptTestRange", 40, [](Scene& s) -> SceneBuild {
    s.CreateObject("Range");
    co_yield 1.0f;
  });
  ScriptRunner r = Runner("wait-scene ScriptTestRange 3\nexpect-active Range\nwait-scene 40\nquit\n");
  Result res = Play(r, 600, [](int f) {
    // The load is asked for after Tick 10, so the first wait begins in the fixture's own scene and
    // only a later Tick can see the new one.
    if (f == 10) SceneManager::LoadSceneAsync("ScriptTestRange");
  });
  EXPECT_EQ(res.status, 0) << r.failure();
  EXPECT_GT(res.frames, 10);

  ScriptRunner late = Runner("wait-scene MainMenu 0.25\n");
  EXPECT_EQ(Play(late).status, 1);
  EXPECT_EQ(late.failure(), "script t.txt:1: expected scene 'MainMenu' within 0.25 s, found 'ScriptTestRange'");
  SceneManager::ClearRegistry();
}

TEST_F(ScriptRunnerTest, ShotNeedsTheWindow) {
  // A host without saveScreenshot stands for a run without a window. The shot then fails the
  // script and is not skipped.
  ScriptRunner headless = Runner("shot menu.png\nquit\n");
  EXPECT_EQ(Play(headless).status, 1);
  EXPECT_EQ(headless.failure(),
            "script t.txt:1: expected a window to save 'menu.png', found a headless run (shot needs the window)");

  std::vector<std::string> saved;
  ScriptHost window;
  // True lets the script go on to its second line, and false plays a file that cannot be written.
  // The lambda holds `saved` by reference, so `saved` is declared before the runner that uses it.
  window.saveScreenshot = [&](const std::string& f) {
    saved.push_back(f);
    return f != "readonly/x.png";
  };
  ScriptRunner r = Runner("shot menu.png\nshot readonly/x.png\n", window);
  EXPECT_EQ(Play(r).status, 1);
  EXPECT_EQ(saved, (std::vector<std::string>{"menu.png", "readonly/x.png"}));
  EXPECT_EQ(r.failure(), "script t.txt:2: expected 'readonly/x.png' saved, found it could not be written");
}

TEST_F(ScriptRunnerTest, ARunCutShortFailsButAFinishedScriptDoesNot) {
  ScriptRunner cut = Runner("wait 0.1\nwait-active Canvas/Hidden\nquit\n");
  // The 0.1 s wait takes 6 frames, so after 30 the script stands in wait-active, short of the
  // default timeout. RunEnded then puts the reason it is given into the failure text.
  Play(cut, 30);
  EXPECT_EQ(cut.currentLine(), 2);
  EXPECT_EQ(cut.RunEnded("the --seconds limit"), 1);
  EXPECT_EQ(cut.failure(),
            "script t.txt:2: expected the script to run to its end, found the run stopped by the --seconds limit at "
            "'wait-active'");

  // No quit: the game keeps running after the last line, and that is a success.
  ScriptRunner open = Runner("click PlayButton\n");
  EXPECT_EQ(Play(open, 30).status, -1);
  EXPECT_EQ(open.RunEnded("the --frames limit"), 0);

  // A last `wait` that has served its time when the limit falls is not cut short.
  ScriptRunner waited = Runner("wait 0.5\n");
  // Play makes its last Tick after 29 frames (0.483 s) and then runs the 30th, so no Tick has seen
  // the wait end. RunEnded has to judge the elapsed time itself to return 0.
  EXPECT_EQ(Play(waited, 30).status, -1);
  EXPECT_EQ(waited.RunEnded("the --seconds limit"), 0);
  EXPECT_TRUE(reported.size() == 1u);  // only the first run's line
}

}  // namespace
}  // namespace sc::app
