#include "game/ads/NativeBanner.h"

#include "game/ads/AdsController.h"

namespace sc {

void NativeBanner::OnEnable() {
  if (auto* ads = AdsController::Instance())
    ads->ShowBannerNative(bottomright ? AdViewPosition::BottomRight : AdViewPosition::BottomLeft);
}

void NativeBanner::OnDisable() {
  // Only the registered controller: a panel switched off while its scene goes away
  // must not spawn a new one.
  if (AdsController::_instance) AdsController::_instance->HideBannerNative();
}

}  // namespace sc
