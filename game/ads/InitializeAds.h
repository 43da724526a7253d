#pragma once
// Makes sure the ad controller exists as soon as a scene holding this is loaded.
#include "engine/core/Component.h"

namespace sc {

class InitializeAds : public Behaviour {
 public:
  void Awake() override;
};

}  // namespace sc
