#pragma once
// A contact that restarts the level: the player's vehicle running into it reloads
// the gameplay scene at once (no loading panel), which opens the same level again
// from the stored selection.
#include "engine/core/Component.h"

namespace sc {

class DemoTemp : public Behaviour {
 public:
  void OnCollisionEnter(const Collision& collision) override;

 private:
  bool reloading_ = false;  // several contacts in one step load once
};

}  // namespace sc
