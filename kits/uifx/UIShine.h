#pragma once
// A moving shine across a UI element (an unlocked mode button catching the eye):
// a soft bright band sweeps from left to right, rests, and sweeps again while
// the effect is enabled. The band is a child image ("ShineMask/Shine", sprite
// "shine", which the effect registers) under a clipping mask that fills the
// element, so any renderer that draws images shows it; `shineActive` and
// `shineLocation` say what is shown, for a renderer that draws its own.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Ui.h"

namespace sc {

class UIShine : public Behaviour {
 public:
  float shineLocation = 0;  // 0 left edge .. 1 right edge of the element
  bool shineActive = false;
  float width = 0.25f;       // band width as a fraction of the element's width
  float duration = 1.0f;     // seconds per sweep
  float interval = 2.0f;     // seconds of rest between sweeps
  float brightness = 0.45f;  // band alpha at its centre
  Color effectColor = colors::White;
  bool ignoreTimeScale = true;  // menus shine while the game is paused

  // The band object made by the effect (null until first enabled).
  SceneObject* band() const { return band_.get(); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void EnsureBand();
  void Place();
  Ref<SceneObject> mask_;
  Ref<SceneObject> band_;
  float clock_ = 0;
};

}  // namespace sc
