#include "kits/camera/OrbitCamera.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace sc {

void OrbitAxis::Set(float v) {
  if (!std::isfinite(v)) return;  // a bad input never moves the camera off its orbit
  if (wrap) {
    float span = maxValue - minValue;
    value = span > 0 ? minValue + math::Repeat(v - minValue, span) : minValue;
  } else {
    value = math::Clamp(v, minValue, maxValue);
  }
}

OrbitCamera::OrbitCamera() { lookAtOffset = {0, 1.5f, 0}; }

float OrbitCamera::pitch() const { return math::Lerp(minPitch, maxPitch, math::Clamp01(yAxis.value)); }

void OrbitCamera::UpdatePose() {
  xAxis.Normalize();
  yAxis.Normalize();
  SceneObject* centre = lookAt ? lookAt.get() : follow.get();
  if (!centre) return;
  // The orbit is in world axes (the offset too), so a turning or rolling target
  // does not swing the camera: only the axes do.
  const Transform& t = centre->transform();
  Vec3 point = t.position() + lookAtOffset;
  Quat heading = math::Euler(pitch(), xAxis.value, 0);
  Vec3 back = heading * Vec3(0, 0, -radius);
  transform().SetPosition(point + back);
  transform().SetRotation(heading);
}

}  // namespace sc
