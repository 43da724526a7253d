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
  Ref<AdsController> ads = AdsController::Instance();
  if (ads && ads->IsInternetAvailable()) {
    if (ads->_LoadingScreen) ads->_LoadingScreen->SetActive(true);
    co_await WaitForSecondsRealtime(2.0f);
    if (ads) ads->ShowInterstitial();
    co_await WaitForSecondsRealtime(2.0f);
    if (ads && ads->_LoadingScreen) ads->_LoadingScreen->SetActive(false);
  }
  ButtonsIntreactableFalseorTrue(true);
  nativeadsload.Invoke();
}

}  // namespace sc
