#pragma once
// A modal panel's opening: each time the panel is shown its window grows from
// 92 % to full size and the dim behind it fades in, over about 0.2 s of real time
// (so it also plays while the game is paused or frozen on a result).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Ui.h"

namespace sc {

class PanelTransition : public Behaviour {
 public:
  Ref<SceneObject> window;  // grows in; empty: nothing scales
  Ref<Image> dim;           // fades in to its own alpha; empty: nothing fades
  float seconds = 0.2f;
  float startScale = 0.92f;

  void OnEnable() override;
  void LateUpdate() override;
  bool running() const { return t_ < 1; }

 private:
  void Apply(float k);
  float t_ = 1;  // 0 just opened .. 1 settled
  float dimAlpha_ = -1;
  Vec3 windowScale_{1, 1, 1};
};

}  // namespace sc
