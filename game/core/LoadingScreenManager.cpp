/*
 * The four entry points start one shared coroutine, which begins an asynchronous scene load, shows
 * the panel and refreshes the read-out once per frame until the load reports done.
 */
#include "game/core/LoadingScreenManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace sc {

void LoadingScreenManager::ShowProgress(float loadProgress) {
  // The read-out is full at 0.9: a progress of 0.45 gives 0.5 and shows 50%, and higher values
  // stay at 100%.
  float p = math::Clamp01(loadProgress / 0.9f);
  if (loadingBarFill) loadingBarFill->SetFillAmount(p);
  if (loadingBardRadialFill) loadingBardRadialFill->SetFillAmount(p);
  if (loadingProgressValue) loadingProgressValue->SetText(fmt::format("{:.0f}%", p * 100.0f));
}

// The name is taken by value so the coroutine keeps its own copy after the caller's string is
// gone.
Task LoadingScreenManager::LoadSequence(int index, std::string name, bool additive, bool waitFrameFirst) {
  if (waitFrameFirst) co_await NextFrame();
  // An empty name selects the load by index, so the -1 the string callers pass is not used.
  auto op = name.empty() ? SceneManager::LoadSceneAsync(index, additive) : SceneManager::LoadSceneAsync(name, additive);
  if (loadingScreen) loadingScreen->SetActive(true);
  while (!op->isDone) {
    ShowProgress(op->progress);
    co_await NextFrame();
  }
  co_await WaitForEndOfFrame();
}

void LoadingScreenManager::LoadLevel(int sceneIndex) { StartCoroutine(LoadSequence(sceneIndex, "", false, true)); }

void LoadingScreenManager::LoadLevelString(const std::string& sceneIndex) {
  StartCoroutine(LoadSequence(-1, sceneIndex, false, false));
}

void LoadingScreenManager::LoadLeveAdditive(int sceneIndex) {
  StartCoroutine(LoadSequence(sceneIndex, "", true, true));
}

void LoadingScreenManager::LoadLevelAdditiveString(const std::string& sceneName) {
  StartCoroutine(LoadSequence(-1, sceneName, true, true));
}

}  // namespace sc
