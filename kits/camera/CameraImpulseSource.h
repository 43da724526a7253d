#pragma once
// Camera shake. A source sends impulses (a gun firing, a shell landing); every
// impulse listener within reach shakes the camera it sits on, strongest at once
// and dying away over the impulse's duration.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace sc {

struct CameraImpulse {
  Vec3 origin{0, 0, 0};
  Vec3 velocity{0, -1, 0};  // direction and strength of the first kick (metres)
  float startTime = 0;      // scaled game time
  float duration = 0.2f;
  float frequency = 25;  // shakes per second
  float radius = 0;      // 0: felt everywhere; else fades out to this distance
};

class CameraImpulseSource : public Behaviour {
 public:
  Vec3 defaultVelocity{0, -0.15f, 0};
  float amplitudeGain = 1;
  float frequencyGain = 1;
  float duration = 0.2f;
  float impactRadius = 0;

  // One impulse from this object's position, `force` times the default velocity.
  void GenerateImpulse(float force = 1);
  void GenerateImpulse(const Vec3& velocity);

  // The summed shake offset felt at `position` now (zero without impulses).
  static Vec3 ShakeAt(const Vec3& position);
  static int activeImpulses();
  // Every shake times this, 0..1 (1 full, the reduced-shake setting less).
  static float shakeScale();
  static void SetShakeScale(float scale);
  static void ClearImpulses();
};

}  // namespace sc
