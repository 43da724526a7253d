/*
 * Places the camera relative to the followed car. Each LateUpdate asks Desired for the pose the
 * current mode wants, then either eases towards it or hands over to Snap, which takes it at once
 * and records the car it framed, so a change of car shows up later. With no active car, Desired
 * returns false and the camera stays put.
 */
#include "kits/vehicle/VehicleCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {

CarController* VehicleCamera::following() const {
  return target ? target.get() : VehicleSceneManager::activePlayerVehicle();
}

void VehicleCamera::ChangeCamera() {
  switch (mode) {
    case VehicleCameraMode::Chase:
      mode = VehicleCameraMode::Far;
      break;
    case VehicleCameraMode::Far:
      mode = VehicleCameraMode::Top;
      break;
    case VehicleCameraMode::Top:
      mode = includeHood ? VehicleCameraMode::Hood : VehicleCameraMode::Chase;
      break;
    case VehicleCameraMode::Hood:
      mode = VehicleCameraMode::Chase;
      break;
  }
}

bool VehicleCamera::Desired(Vec3& position, Quat& rotation) const {
  const CarController* car = following();
  if (!car || !car->object().activeInHierarchy()) return false;
  const Transform& ct = car->transform();
  Vec3 carPos = ct.position();
  // Heading on the ground, so the view does not roll or pitch with the car.
  Vec3 fwd = ct.forward();
  fwd.y = 0;
  // A car pointing straight up or down leaves almost no ground heading; normalizing that would
  // divide by about zero, so world forward stands in.
  fwd = glm::length(fwd) > 1e-3f ? glm::normalize(fwd) : math::Forward;
  const float back = std::max(car->cameraDistanceScale, 0.1f);
  const float up = std::max(car->cameraHeightScale, 0.1f);
  Vec3 look = carPos + Vec3(0, lookHeight * up, 0);
  switch (mode) {
    case VehicleCameraMode::Chase:
      position = carPos - fwd * (chaseDistance * back) + Vec3(0, chaseHeight * up, 0);
      break;
    case VehicleCameraMode::Far:
      position = carPos - fwd * (farDistance * back) + Vec3(0, farHeight * up, 0);
      break;
    case VehicleCameraMode::Top:
      position = carPos + Vec3(0, topHeight, 0) - fwd * 0.5f;
      // The view axis is vertical, so the heading serves as the up direction and the car's front
      // points up the screen.
      rotation = math::LookRotation(Vec3(0, -1, 0), fwd);
      return true;
    case VehicleCameraMode::Hood:
      position = ct.TransformPoint(car->hoodCamera + hoodOffset);
      rotation = ct.rotation();
      return true;
  }
  rotation = math::LookRotation(look - position);
  return true;
}

void VehicleCamera::Snap() {
  Vec3 p;
  Quat q;
  if (!Desired(p, q)) return;
  transform().SetPositionAndRotation(p, q);
  last_ = following();
  snapped_ = true;
}

void VehicleCamera::LateUpdate() {
  Vec3 p;
  Quat q;
  if (!Desired(p, q)) return;
  // The hood view is set afresh each frame, because easing would let it trail behind the bodywork.
  if (!snapped_ || following() != last_ || mode == VehicleCameraMode::Hood) {
    Snap();
    return;
  }
  float dt = Time::deltaTime();
  if (dt <= 0) return;
  // Exponential easing: the same feel at any frame rate.
  float k = 1.0f - std::exp(-dt / std::max(smoothTime, 1e-3f));
  Transform& t = transform();
  // With smoothTime 0.12 and a 0.02 s frame, k is 1 - exp(-0.167), about 0.15, so this frame
  // closes some 15 % of the gap.
  t.SetPositionAndRotation(glm::mix(t.position(), p, k), math::Slerp(t.rotation(), q, k));
}

}  // namespace sc
