#pragma once
// Removes the parent of its object interval seconds after it is first enabled
// (spawned effects carry it on a child). A pooled effect goes back to the
// EffectPool instead, and each time it is switched on again its time restarts.
#include "engine/core/Component.h"

namespace sc {

class DestroyAfter : public Behaviour {
 public:
  float interval = 3;  // seconds

  void Start() override;
  void OnEnable() override;

 private:
  void Arm();
  bool started_ = false;
};

}  // namespace sc
