/*
 * Stored consent leads straight to the menu load; otherwise a real-time wait and the accept button
 * both lead to it, and a flag lets only the first through.
 */
#include "game/core/SplashSceneStuff.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "game/core/PrefKeys.h"

namespace sc {

void SplashSceneStuff::Start() {
  if (Prefs::GetInt(keys::PolicyAccepted, 0) != 0) {
    if (privacyPanel) privacyPanel->SetActive(false);
    LoadMenu();
    return;
  }
  StartCoroutine(WaitForAnswer());
}

Task SplashSceneStuff::WaitForAnswer() {
  // Accepting does not cancel this wait; if it still runs out, LoadMenu finds the flag set and
  // returns.
  co_await WaitForSecondsRealtime(consentSeconds);
  LoadMenu();
}

void SplashSceneStuff::LoadMenu() {
  // An accept after the wait ran out (or a second tap) must not start a second load.
  if (loadStarted_ || !LoadingScreen) return;
  // Set after the loader check, so a call without a loader leaves later calls free to load.
  loadStarted_ = true;
  LoadingScreen->object().SetActive(true);
  LoadingScreen->LoadLevelString("MainMenu");
}

void SplashSceneStuff::OnPolicyAccept() {
  if (acceptButtonImage) acceptButtonImage->sprite = acceptedSprite;
  Prefs::SetInt(keys::PolicyAccepted, 1);
  LoadMenu();
}

void SplashSceneStuff::OnPolicyReject() { Application::Quit(); }

void TempSplash::Start() { SceneManager::LoadSceneAsync(2); }

}  // namespace sc
