#pragma once
// Pauses the level when nobody can be playing it: the app went to the background
// (a call, the home button) or the pad in the player's hands was disconnected.
// It taps the HUD's pause button exactly as a finger would, so it pauses only
// where the player could: not under the clear, fail or pause panel, not twice.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Ui.h"

namespace sc {

class AutoPause : public Behaviour {
 public:
  Ref<Button> pauseButton;

  void OnApplicationPause(bool paused) override;
  void Update() override;
  // Taps the pause button when a finger could; true when it did.
  bool PauseNow();
};

}  // namespace sc
