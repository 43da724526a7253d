// The loading read-out and the splash hand-over.
#include <gtest/gtest.h>

#include "content/scenes/Scenes.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "game/core/LoadingScreenManager.h"
#include "game/core/SplashSceneStuff.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class LoadingScreenTest : public test::SceneFixture {
 public:
  LoadingScreenManager* loader = nullptr;
  Image *bar = nullptr, *radial = nullptr;
  Text* pct = nullptr;
  void SetUp() override {
    SceneFixture::SetUp();
    auto* o = Make("loader");
    loader = o->AddComponent<LoadingScreenManager>();
    bar = Make("bar")->AddComponent<Image>();
    radial = Make("radial")->AddComponent<Image>();
    pct = Make("pct")->AddComponent<Text>();
    loader->loadingBarFill = bar;
    loader->loadingBardRadialFill = radial;
    loader->loadingProgressValue = pct;
  }
};

TEST_F(LoadingScreenTest, ProgressReadOut) {
  struct Case {
    float progress;
    const char* text;
    float fill;
  };
  const Case cases[] = {
      {0.0f, "0%", 0.0f}, {0.45f, "50%", 0.5f}, {0.9f, "100%", 1.0f}, {1.0f, "100%", 1.0f}, {-0.2f, "0%", 0.0f},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.progress);
    loader->ShowProgress(c.progress);
    EXPECT_EQ(pct->text, c.text);
    EXPECT_FLOAT_EQ(bar->fillAmount(), c.fill);
    EXPECT_FLOAT_EQ(radial->fillAmount(), c.fill);
  }
}

TEST_F(LoadingScreenTest, SplashReachesTheMenuByItselfAndOnlyAcceptWritesConsent) {
  SceneManager::ClearRegistry();
  content::RegisterScenes();
  ASSERT_TRUE(SceneManager::LoadSceneNow(0));
  bool sawPanel = false;
  for (int i = 0; i < 120 && SceneManager::GetActiveScene().name() != "MainMenu"; ++i) {
    if (auto* p = Engine::Find("LoadingScreen"); p && p->activeInHierarchy()) sawPanel = true;
    Step();
  }
  EXPECT_TRUE(sawPanel);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "MainMenu");
  EXPECT_FALSE(Prefs::HasKey("PolicyAccepted"));
}

TEST_F(LoadingScreenTest, AcceptWritesConsentAndRejectQuits) {
  SceneManager::ClearRegistry();
  content::RegisterScenes();
  ASSERT_TRUE(SceneManager::LoadSceneNow(0));
  auto* splash = Engine::FindObjectOfType<SplashSceneStuff>();
  ASSERT_NE(splash, nullptr);
  splash->OnPolicyAccept();
  EXPECT_EQ(Prefs::GetInt("PolicyAccepted", 0), 1);
  Application::ClearQuit();
  splash->OnPolicyReject();
  EXPECT_TRUE(Application::quitRequested());
  Application::ClearQuit();
}

}  // namespace
}  // namespace sc
