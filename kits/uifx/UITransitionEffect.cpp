#include "kits/uifx/UITransitionEffect.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

namespace sc {

void UITransitionEffect::Awake() { TakeBase(); }

void UITransitionEffect::TakeBase() {
  if (auto* g = GetComponent<CanvasGroup>()) groupBase_ = g->alpha;
  graphicBase_.clear();
  for (auto* g : object().GetComponents<Graphic>()) graphicBase_.push_back(g->color.a);
  written_.assign(graphicBase_.size(), -1);
}

void UITransitionEffect::SetEffectFactor(float f) {
  effectFactor = f;
  Apply();
}

void UITransitionEffect::Apply() {
  if (!std::isfinite(effectFactor)) effectFactor = 1;
  float f = math::Clamp01(effectFactor);
  if (auto* g = GetComponent<CanvasGroup>()) {
    // Someone else set the alpha since: that is the element's own alpha now.
    if (groupWritten_ >= 0 && g->alpha != groupWritten_) groupBase_ = g->alpha;
    g->alpha = groupWritten_ = groupBase_ * f;
    return;
  }
  // Applied every frame of a transition: the list is kept between calls.
  std::vector<Graphic*>& graphics = graphics_;
  graphics.clear();
  object().GetComponents<Graphic>(graphics);
  if (graphics.size() != graphicBase_.size()) TakeBase();
  for (size_t i = 0; i < graphics.size(); ++i) {
    float& base = graphicBase_[i];
    if (written_[i] >= 0 && graphics[i]->color.a != written_[i]) base = graphics[i]->color.a;
    graphics[i]->color.a = written_[i] = base * f;
  }
}

}  // namespace sc
