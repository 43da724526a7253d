/*
 * OnEnable and CompletAdsWin start the same coroutine, which locks the buttons first and unlocks
 * them last.
 */
#include "game/ads/InterstitalAdsLevelWin.h"

#include "engine/core/SceneObject.h"
#include "game/ads/AdsController.h"

namespace sc {

void InterstitalAdsLevelWin::OnEnable() { StartCoroutine(AdAfterPanel()); }

void InterstitalAdsLevelWin::CompletAdsWin() { StartCoroutine(AdAfterPanel()); }

void InterstitalAdsLevelWin::ButtonsIntreactableFalseorTrue(bool isActive) {
  for (auto& b : btns)
    if (b) b->interactable = isActive;
}

Task InterstitalAdsLevelWin::AdAfterPanel() {
  ButtonsIntreactableFalseorTrue(false);
  co_await WaitForSecondsRealtime(waittime);
  // Offline this ends at once, so the buttons return after waittime alone; online it adds about 4
  // s.
  co_await AdsController::InterstitialBehindLoadingScreen();
  ButtonsIntreactableFalseorTrue(true);
  nativeadsload.Invoke();
}

}  // namespace sc
