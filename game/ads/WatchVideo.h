#pragma once
// A button that plays a rewarded ad; `RewardFunction` is what the player gets once
// the ad reports the reward (the clear panel's double-reward button).
#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Ref.h"
#include "engine/ui/Ui.h"

namespace sc {

class WatchVideo : public Behaviour {
 public:
  Ref<Button> WatchVideoButton;  // unset: the button on this object
  Hook<> RewardFunction;

  // Adds ShowWatchVideo to the button's click listeners.
  void Start() override;
  void ShowWatchVideo();
};

}  // namespace sc
