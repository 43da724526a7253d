#pragma once
// Shakes the camera it sits on with the impulses felt at its position. On a
// virtual camera the brain adds the shake to the pose it copies; on a plain
// camera the listener moves its own object and takes the shake back out next
// frame, so the camera never drifts.
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sc {

class CameraImpulseListener : public Behaviour {
 public:
  float gain = 1;

  // The shake to add this frame (world metres).
  Vec3 Offset() const;

  void LateUpdate() override;
  void OnDisable() override;

 private:
  Vec3 RestPosition() const;
  Vec3 rest_{0, 0, 0};           // the camera's pose without the shake
  Vec3 written_{NAN, NAN, NAN};  // where the shake last put it
};

}  // namespace sc
