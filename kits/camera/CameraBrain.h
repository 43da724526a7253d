#pragma once
// Sits on a real camera and shows the highest-priority active virtual camera:
// every late update it copies that camera's pose and field of view (plus its
// shake). When another virtual camera takes over, the brain blends from the last
// shown pose to the new camera over `blendTime`; the first camera cuts in.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace sc {

class VirtualCamera;

class CameraBrain : public Behaviour {
 public:
  float blendTime = 0.6f;        // seconds; 0 cuts
  bool ignoreTimeScale = false;  // blend on real time (a paused game still blends)

  VirtualCamera* activeCamera() const { return active_.get(); }
  bool isBlending() const { return blendLeft_ > 0; }

  void OnEnable() override;
  void LateUpdate() override;
  // Places the camera now (the late update does the same each frame).
  void ManualUpdate();

 private:
  Ref<VirtualCamera> active_;
  Vec3 fromPosition_{0, 0, 0};
  Quat fromRotation_{1, 0, 0, 0};
  float fromFov_ = 60;
  float blendLeft_ = 0;
  float blendTotal_ = 0;
  bool hasShown_ = false;
};

}  // namespace sc
