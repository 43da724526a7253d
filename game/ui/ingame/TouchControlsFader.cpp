/*
 * Start snaps the controls to the alpha that suits the current input device, and Update then eases
 * them towards it frame by frame. Both go through GroupOf, which adds a missing canvas group.
 */
#include "game/ui/ingame/TouchControlsFader.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/InputDevices.h"
#include "engine/ui/Ui.h"

namespace sc {

namespace {
CanvasGroup* GroupOf(SceneObject& o) {
  auto* g = o.GetComponent<CanvasGroup>();
  return g ? g : o.AddComponent<CanvasGroup>();
}
}  // namespace

float TouchControlsFader::TargetAlpha() { return InputDevices::handsOnDevice() ? 0.0f : 1.0f; }

void TouchControlsFader::Start() {
  // A level started with a pad in hand opens with the controls already away.
  const float a = TargetAlpha();
  for (auto& c : controls)
    if (c) GroupOf(*c)->alpha = a;
}

void TouchControlsFader::Update() {
  const float target = TargetAlpha();
  // A 0.07 s frame at the default 0.35 s moves alpha by 0.2; a fadeTime of zero or less finishes
  // in one step instead of dividing by it.
  const float step = fadeTime > 0 ? Time::unscaledDeltaTime() / fadeTime : 1.0f;
  for (auto& c : controls) {
    if (!c) continue;
    CanvasGroup* g = GroupOf(*c);
    g->alpha = math::MoveTowards(g->alpha, target, step);
  }
}

}  // namespace sc
