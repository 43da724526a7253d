#pragma once
// An interstitial shortly after a panel opens: the panel's buttons are held back,
// and when the device is online the ad controller's loading overlay comes up, the
// interstitial is asked for, and the overlay goes; then the buttons come back and
// `nativeadsload` runs. Every wait is real time, so it also runs on a frozen game
// (the fail and pause panels).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Ref.h"
#include "engine/ui/Ui.h"

namespace sc {

class InterstitalAdsLevelWin : public Behaviour {
 public:
  float waittime = 3;
  std::vector<Ref<Button>> btns;
  Hook<> nativeadsload;

  // A new sequence on every enable; a panel closed mid-way stops it.
  void OnEnable() override;
  void CompletAdsWin();
  void ButtonsIntreactableFalseorTrue(bool isActive);

 private:
  Task AdAfterPanel();
};

}  // namespace sc
