#include "game/core/SplashSceneStuff.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "game/core/PrefKeys.h"

namespace sc {

void SplashSceneStuff::Start() {
  if (!LoadingScreen) return;
  LoadingScreen->object().SetActive(true);
  LoadingScreen->LoadLevelString("MainMenu");
}

void SplashSceneStuff::OnPolicyAccept() {
  if (acceptButtonImage) acceptButtonImage->sprite = acceptedSprite;
  if (LoadingScreen) {
    LoadingScreen->object().SetActive(true);
    LoadingScreen->LoadLevelString("MainMenu");
  }
  Prefs::SetInt(keys::PolicyAccepted, 1);
}

void SplashSceneStuff::OnPolicyReject() { Application::Quit(); }

void TempSplash::Start() { SceneManager::LoadSceneAsync(2); }

}  // namespace sc
