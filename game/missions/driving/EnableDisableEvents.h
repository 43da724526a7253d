#pragma once
// Raises scene-set hooks when its object is enabled or disabled. The first
// activation of a scene load counts as enabling, so a hook here runs at level start.
#include "engine/core/Component.h"
#include "engine/core/Hook.h"

namespace sc {

class EnableDisableEvents : public Behaviour {
 public:
  Hook<> OnEnableEvent;
  Hook<> OnDisableEvent;

  void OnEnable() override { OnEnableEvent.Invoke(); }
  void OnDisable() override { OnDisableEvent.Invoke(); }
};

}  // namespace sc
