/*
 * Instance() does the work, spawning the controller if needed; Initialize() is empty.
 */
#include "game/ads/InitializeAds.h"

#include "game/ads/AdsController.h"

namespace sc {

void InitializeAds::Awake() {
  if (auto* ads = AdsController::Instance()) ads->Initialize();
}

}  // namespace sc
