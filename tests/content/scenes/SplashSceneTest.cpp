// The splash scene's hand-over to the menu and its consent panel: answerable above
// the loader with no control over another, kept up a few seconds on a run without
// stored consent, skipped once consent is stored.
#include <gtest/gtest.h>

#include "content/scenes/Scenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "game/core/SplashSceneStuff.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class SplashSceneTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Screen::SetSize(1280, 720);
    EventSystem::Reset();
    SceneManager::ClearRegistry();
    content::RegisterScenes();
  }
  // Steps until the menu is the active scene; the real seconds that took.
  float SecondsToMenu(float limit = 20) {
    const float start = Time::realtimeSinceStartup();
    while (SceneManager::GetActiveScene().name() != "MainMenu" && Time::realtimeSinceStartup() - start < limit) Step();
    return Time::realtimeSinceStartup() - start;
  }
  static Rect RectOf(SceneObject& o) { return o.GetComponent<RectTransform>()->WorldRect(); }
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
  }
};

TEST_F(SplashSceneTest, AFreshStoreKeepsTheConsentUpThenMovesOnByItself) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(0));
  auto* splash = Engine::FindObjectOfType<SplashSceneStuff>();
  ASSERT_NE(splash, nullptr);
  const float wait = splash->consentSeconds;
  EXPECT_GE(wait, 2.0f) << "long enough to read";
  const float took = SecondsToMenu();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainMenu");
  EXPECT_GE(took, wait);
  EXPECT_LT(took, wait + 5);
  EXPECT_FALSE(Prefs::HasKey("PolicyAccepted"));
}

TEST_F(SplashSceneTest, StoredConsentMovesOnAsSoonAsTheMenuIsLoaded) {
  Prefs::SetInt("PolicyAccepted", 1);
  ASSERT_TRUE(SceneManager::LoadSceneNow(0));
  auto* splash = Engine::FindObjectOfType<SplashSceneStuff>();
  ASSERT_NE(splash, nullptr);
  const float wait = splash->consentSeconds;  // the splash goes with its scene
  EXPECT_LT(SecondsToMenu(), wait);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainMenu");
}

// Every consent control takes a tap at its centre before the load and while the
// loader is up (it loads behind the panel), and none overlaps another.
TEST_F(SplashSceneTest, EveryConsentControlTakesItsTapAboveTheLoader) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(0));
  Step(2);
  SceneObject* panel = SceneManager::GetActiveScene().Find("ConsentCanvas/PrivacyPanel");
  ASSERT_TRUE(panel && panel->activeInHierarchy());
  std::vector<SceneObject*> controls;
  for (Button* b : panel->GetComponentsInChildren<Button>(false)) controls.push_back(&b->object());
  ASSERT_EQ(controls.size(), 4u);
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(Overlap(RectOf(*controls[i]), RectOf(*controls[j])))
          << controls[i]->name() << " overlaps " << controls[j]->name();
  SceneObject* loader = SceneManager::GetActiveScene().Find("LoadingCanvas/LoadingScreen", true);
  ASSERT_TRUE(loader);
  for (bool loaderUp : {false, true}) {
    loader->SetActive(loaderUp);
    for (SceneObject* c : controls) {
      SceneObject* top = EventSystem::RaycastTop(RectOf(*c).center());
      EXPECT_TRUE(top && (top == c || top->transform().IsChildOf(c->transform())))
          << c->name() << (loaderUp ? " with the loader up" : "") << " is covered by " << (top ? top->name() : "none");
    }
  }
}

TEST_F(SplashSceneTest, AcceptWritesConsentAndMovesOnAndRejectQuits) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(0));
  auto* splash = Engine::FindObjectOfType<SplashSceneStuff>();
  ASSERT_NE(splash, nullptr);
  const float wait = splash->consentSeconds;
  Step();
  EXPECT_FALSE(splash->loadStarted()) << "the panel waits for an answer";
  splash->OnPolicyAccept();
  EXPECT_EQ(Prefs::GetInt("PolicyAccepted", 0), 1);
  EXPECT_TRUE(splash->loadStarted());
  Application::ClearQuit();
  splash->OnPolicyReject();
  EXPECT_TRUE(Application::quitRequested());
  Application::ClearQuit();
  EXPECT_LT(SecondsToMenu(), wait) << "accepting moves on at once";
}

}  // namespace
}  // namespace sc
