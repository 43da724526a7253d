/*
 * Picks the highest virtual camera each late update and writes its pose, shake and field of view
 * to this object. A change of camera records the pose on show as the start of a blend, and later
 * updates run the blend down towards the new camera's moving pose.
 */
#include "kits/camera/CameraBrain.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "kits/camera/CameraImpulseListener.h"
#include "kits/camera/VirtualCamera.h"

namespace sc {

void CameraBrain::OnEnable() {
  // Re-enabled later (a cutscene camera switched on again): cut to what is live.
  hasShown_ = false;
  active_ = nullptr;
  blendLeft_ = 0;
}

void CameraBrain::LateUpdate() { ManualUpdate(); }

void CameraBrain::ManualUpdate() {
  VirtualCamera* vcam = VirtualCamera::Highest();
  // With no virtual camera the last pose stays, and a blend under way is paused.
  if (!vcam) return;
  Camera* cam = GetComponent<Camera>();
  float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();

  if (vcam != active_.get()) {
    if (hasShown_ && blendTime > 0) {
      // Starting from the pose on show lets a switch in mid-blend continue without a jump.
      fromPosition_ = transform().position();
      fromRotation_ = transform().rotation();
      fromFov_ = cam ? cam->fieldOfView : vcam->lensFieldOfView;
      blendTotal_ = blendLeft_ = blendTime;
    } else {
      blendLeft_ = 0;
    }
    active_ = vcam;
  } else if (blendLeft_ > 0) {
    blendLeft_ = std::max(0.0f, blendLeft_ - dt);
  }

  vcam->UpdatePose();
  Vec3 position = vcam->transform().position();
  Quat rotation = vcam->transform().rotation();
  float fov = vcam->lensFieldOfView;
  if (auto* shake = vcam->GetComponent<CameraImpulseListener>(); shake && shake->isActiveAndEnabled())
    position += shake->Offset();

  if (blendLeft_ > 0) {
    float t = 1 - blendLeft_ / blendTotal_;
    // With a 0.6 s blend, 0.15 s in, t is 0.25 and eases to about 0.156.
    t = t * t * (3 - 2 * t);  // ease in and out
    position = glm::mix(fromPosition_, position, t);
    rotation = math::Slerp(fromRotation_, rotation, t);
    fov = math::Lerp(fromFov_, fov, t);
  }
  // Added after the blend, so this object's own shake is not scaled by it.
  if (auto* shake = GetComponent<CameraImpulseListener>(); shake && shake->isActiveAndEnabled())
    position += shake->Offset();

  transform().SetPosition(position);
  transform().SetRotation(rotation);
  if (cam) cam->fieldOfView = fov;
  hasShown_ = true;
}

}  // namespace sc
