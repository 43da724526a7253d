#pragma once
// The kit's own object, kept across scene loads: it delivers the ad events on the
// main thread once a frame. AdMediation creates it when it first needs it.
#include "engine/core/Component.h"

namespace sc {

class AdMediationRuntime : public Component {
 public:
  void Update() override;
  // Creates the runtime object when there is none.
  static void Ensure();
};

}  // namespace sc
