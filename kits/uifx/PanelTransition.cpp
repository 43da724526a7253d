/*
 * Each enable restarts progress at 0, and late updates ease scale and dim alpha up to their
 * remembered full values.
 */
#include "kits/uifx/PanelTransition.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace sc {

void PanelTransition::OnEnable() {
  if (dim && dimAlpha_ < 0) dimAlpha_ = dim->color.a;
  // Reopened mid-growth, the window still has a partial scale; saving that would shrink it for
  // good.
  if (window && t_ >= 1) windowScale_ = window->transform().localScale();
  t_ = 0;
  Apply(0);
}

void PanelTransition::LateUpdate() {
  if (t_ >= 1) return;
  t_ = seconds > 0 ? std::min(1.0f, t_ + Time::unscaledDeltaTime() / seconds) : 1.0f;
  Apply(t_);
}

void PanelTransition::Apply(float k) {
  const float e = 1 - (1 - k) * (1 - k);  // ease out
  if (window) window->transform().SetLocalScale(windowScale_ * math::Lerp(startScale, 1.0f, e));
  if (dim && dimAlpha_ >= 0) dim->color.a = dimAlpha_ * e;
}

}  // namespace sc
