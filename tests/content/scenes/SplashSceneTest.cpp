// The splash scene's hand-over to the menu and its consent buttons.
#include <gtest/gtest.h>

#include "content/scenes/Scenes.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "game/core/SplashSceneStuff.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

using SplashSceneTest = test::SceneFixture;

TEST_F(SplashSceneTest, SplashReachesTheMenuByItselfAndOnlyAcceptWritesConsent) {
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

TEST_F(SplashSceneTest, AcceptWritesConsentAndRejectQuits) {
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
