#pragma once
// A virtual camera: a pose and a lens the camera brain copies to the real camera
// while this one has the highest priority of the active virtual cameras. With a
// follow target it rides at `followOffset` from it (in the target's own axes);
// with a look-at target it keeps facing it; with neither it stays where its own
// transform puts it (a fixed shot, or a camera on a dolly cart).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace sc {

class SceneObject;

class VirtualCamera : public Behaviour {
 public:
  int priority = 10;
  float lensFieldOfView = 60;  // vertical, degrees
  Ref<SceneObject> follow;
  Ref<SceneObject> lookAt;
  Vec3 followOffset{0, 2, -6};
  Vec3 lookAtOffset{0, 1, 0};  // in the look-at target's own axes

  // Places this camera for the current frame from its targets. The brain calls
  // it before reading the pose, so the order of late updates does not matter.
  virtual void UpdatePose();

  // True while enabled on an active object: a candidate for the brain.
  bool isLive() const { return isActiveAndEnabled(); }
  // Increases each time a camera is enabled: among equal priorities the most
  // recently enabled camera wins.
  long activationStamp() const { return activationStamp_; }

  // Every virtual camera that is currently enabled, in no particular order.
  static std::vector<VirtualCamera*> Enabled();
  // Clears `out` and fills it: no allocation once its capacity suffices.
  static void Enabled(std::vector<VirtualCamera*>& out);
  // The one the brain shows: highest priority, then the most recently enabled.
  static VirtualCamera* Highest();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override { UpdatePose(); }

 protected:
  Vec3 LookPoint() const;

 private:
  long activationStamp_ = 0;
};

}  // namespace sc
