#pragma once
// The medium rectangle while a panel is visible: shown bottom-right or bottom-left
// when the object is enabled, hidden (which brings the top banner back) when it is
// disabled.
#include "engine/core/Component.h"

namespace sc {

class NativeBanner : public Behaviour {
 public:
  bool bottomright = false;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sc
