#include "kits/camera/CameraImpulseListener.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "kits/camera/CameraBrain.h"
#include "kits/camera/CameraImpulseSource.h"
#include "kits/camera/VirtualCamera.h"

namespace sc {

Vec3 CameraImpulseListener::Offset() const { return CameraImpulseSource::ShakeAt(RestPosition()) * gain; }

Vec3 CameraImpulseListener::RestPosition() const {
  Vec3 now = transform().position();
  // Still where the shake left it: the rest pose is under the shake. Moved by
  // something else since (a follow script): that is the new rest pose.
  return now == written_ ? rest_ : now;
}

void CameraImpulseListener::LateUpdate() {
  // Virtual cameras and brains add the shake themselves when they place the camera.
  if (GetComponent<VirtualCamera>() || GetComponent<CameraBrain>()) return;
  rest_ = RestPosition();
  Vec3 shake = CameraImpulseSource::ShakeAt(rest_) * gain;
  written_ = rest_ + shake;
  transform().SetPosition(written_);
}

void CameraImpulseListener::OnDisable() {
  if (!GetComponent<VirtualCamera>() && !GetComponent<CameraBrain>()) transform().SetPosition(RestPosition());
  written_ = {NAN, NAN, NAN};
}

}  // namespace sc
