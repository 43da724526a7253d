#pragma once
// Makes an image pulse between transparent and opaque (the menu's "tap" hint).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Ui.h"

namespace sc {

class AlphaAdjustment : public Behaviour {
 public:
  Ref<Graphic> targetImage;
  float alphaSpeed = 0.5f;  // alpha units per second

  void Update() override;

  float currentAlpha = 0;
  bool isIncreasing = true;
};

}  // namespace sc
