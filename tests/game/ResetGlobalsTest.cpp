// The one reset every fixture runs: whatever a test leaves in the globals (a
// template, a scene, held input, a frozen clock, a controller instance, ad and
// analytics state) is gone when the next test starts.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Screen.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "kits/ads/AdMediation.h"
#include "kits/analytics/Analytics.h"
#include "support/Globals.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Dirties one global after another, calls test::ResetGlobals in the middle of the test and reads
// each of them back. The dirty values differ from the expected ones, such as a width of 320
// against 1280 or a time scale of 0 against 1, so a global that the reset misses fails its check.
// New global state needs a line on both sides of the call.
class ResetGlobalsTest : public test::SceneFixture {};

TEST_F(ResetGlobalsTest, LeavesNothingOfTheLastTestBehind) {
  Templates::Register("Leftover", [](Scene& s) { return s.CreateObject("Leftover"); });
  // The co_return makes the lambda a coroutine that builds nothing. The scene is never loaded, as
  // only its registration matters.
  SceneManager::Register("LeftoverScene", 7, [](Scene&) -> SceneBuild { co_return; });
  Input::SetButton("Fire", true);
  Input::SetAxis("Vertical", 1);
  Time::SetTimeScale(0);
  AudioListener::SetPause(true);
  Application::SetOffline(true);
  Screen::SetSize(320, 200);
  Prefs::SetInt("Coins", 99);
  Analytics::SetEventsFileOverride("/tmp/leftover-events.jsonl");
  AdMediation::SetSdkKey("leftover");
  AdMediation::InitializeSdk();
  Make("GameManager")->AddComponent<GameManager>();
  Make("AudioManager")->AddComponent<AudioManager>();
  Step();
  // Without these two checks, the null checks after the reset would also pass if the instances had
  // never been set.
  ASSERT_NE(GameManager::Instance, nullptr);
  ASSERT_NE(AudioManager::Instance, nullptr);

  test::ResetGlobals();

  EXPECT_EQ(Templates::Get("Leftover"), nullptr);
  EXPECT_FALSE(SceneManager::Has("LeftoverScene"));
  EXPECT_FALSE(Input::GetButton("Fire"));
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_FALSE(Application::offline());
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 0);
  // Only the override has to be gone, so the test does not depend on what the default path is.
  EXPECT_NE(Analytics::EventsFile(), "/tmp/leftover-events.jsonl");
  EXPECT_FALSE(AdMediation::IsInitialized());
  EXPECT_EQ(GameManager::Instance, nullptr);
  EXPECT_EQ(AudioManager::Instance, nullptr);
  EXPECT_TRUE(Engine::ActiveScene().Roots().empty());
}

}  // namespace
}  // namespace sc
