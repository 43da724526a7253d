#pragma once
// The wreck of a downed aircraft: thrown at the ground with a random tumble when
// it appears, "PlaneDown" again when it goes (removed, or switched off back into
// the EffectPool). A pooled wreck that appears again is thrown again, in its
// first frame as a new one would be.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace sc {

class CrashIntoGround : public Behaviour {
 public:
  float downForce = 100;  // newton seconds, straight down
  Ref<Rigidbody> rb;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Crash();
  bool started_ = false;
  bool again_ = false;  // switched on again: thrown in the next frame
};

}  // namespace sc
