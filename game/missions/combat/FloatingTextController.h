#pragma once
// A short-lived floating text (the bonus seconds of a checkpoint): it pops up at
// offset from where it was spawned, jittered by up to randomIntensity on each axis,
// and is removed destroyTime seconds later.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sc {

class FloatingTextController : public Behaviour {
 public:
  float destroyTime = 3;  // seconds
  Vec3 offset{0, 3, 15};
  Vec3 randomIntensity{0.5f, 0.4f, 0.3f};

  void Start() override;
};

}  // namespace sc
