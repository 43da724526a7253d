/*
 * Late updates rebuild the disabled tint from the colour saved in Start, pulsing only its alpha
 * while the selectable is not interactable.
 */
#include "kits/uifx/WaitingLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace sc {

void WaitingLook::Start() {
  if (auto* s = GetComponent<Selectable>()) rest_ = s->disabledColor;
  started_ = true;
}

void WaitingLook::LateUpdate() {
  auto* s = GetComponent<Selectable>();
  if (!s || !started_) return;
  waiting_ = !s->IsInteractable();
  if (!waiting_) {
    s->disabledColor = rest_;
    phase_ = 0;
    return;
  }
  phase_ = std::fmod(phase_ + Time::unscaledDeltaTime() / std::max(period, 0.05f), 1.0f);
  // Phase 0 gives k = 0, so a wait begins near lowAlpha; phase 0.5 peaks at highAlpha.
  const float k = 0.5f - 0.5f * std::cos(phase_ * 6.2831853f);
  s->disabledColor = rest_;
  s->disabledColor.a = lowAlpha + (highAlpha - lowAlpha) * k;
}

}  // namespace sc
