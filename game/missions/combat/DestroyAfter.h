#pragma once
// Removes the parent of its object interval seconds after it is first enabled
// (spawned effects carry it on a child).
#include "engine/core/Component.h"

namespace sc {

class DestroyAfter : public Behaviour {
 public:
  float interval = 3;  // seconds

  void Start() override;
};

}  // namespace sc
