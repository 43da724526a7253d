#pragma once
// Shows and hides a UI element by an effect factor: 1 fully shown, 0 fully faded
// out. It sets the alpha of the element's canvas group, or of its graphics, to
// their own alpha times the factor, every late update and whenever the factor is
// set through SetEffectFactor.
#include <vector>

#include "engine/core/Component.h"

namespace sc {

class Graphic;

class UITransitionEffect : public Behaviour {
 public:
  float effectFactor = 1;

  void SetEffectFactor(float f);
  void Apply();

  void Awake() override;
  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  void TakeBase();
  float groupBase_ = 1;
  std::vector<float> graphicBase_;
  std::vector<float> written_;      // what Apply last wrote, to notice outside changes
  std::vector<Graphic*> graphics_;  // Apply's list of this object's graphics
  float groupWritten_ = -1;
};

}  // namespace sc
