#include "game/ads/WatchVideo.h"

#include "engine/core/SceneObject.h"
#include "game/ads/AdsController.h"

namespace sc {

void WatchVideo::Start() {
  if (!WatchVideoButton) WatchVideoButton = GetComponent<Button>();
  if (!WatchVideoButton) return;
  Ref<WatchVideo> self = this;
  WatchVideoButton->onClick.Add([self] {
    if (self) self->ShowWatchVideo();
  });
}

void WatchVideo::ShowWatchVideo() {
  AdsController* ads = AdsController::Instance();
  if (!ads) return;
  // The reward reaches this button's scene only while the button is still there:
  // the controller outlives every scene, the reward's targets do not.
  Ref<WatchVideo> self = this;
  Hook<> reward;
  reward.Add([self, fn = RewardFunction] {
    if (self) fn.Invoke();
  });
  ads->WatchVideoFunc(std::move(reward));
}

}  // namespace sc
