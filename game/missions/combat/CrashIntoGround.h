#pragma once
// The wreck of a downed aircraft: thrown at the ground with a random tumble when
// it appears, "PlaneDown" again when it is removed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace sc {

class CrashIntoGround : public Behaviour {
 public:
  float downForce = 100;  // newton seconds, straight down
  Ref<Rigidbody> rb;

  void Start() override;
  void OnDestroy() override;
};

}  // namespace sc
