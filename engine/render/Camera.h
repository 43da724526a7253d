#pragma once
// A camera: field of view, clip planes, depth order. The main camera is the
// enabled camera tagged "MainCamera" (else the enabled one with the highest depth).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Ui.h"

namespace sc {

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
  Vec3 GetPoint(float d) const { return origin + direction * d; }
};

// What a camera clears before drawing: the sky gradient, a plain colour, or only
// depth (an overlay camera drawn over a lower-depth one, such as a gun sight view).
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1500;
  float depth = 0;  // cameras draw in increasing depth order
  Color backgroundColor = Color::Hex(0x9FB8C8);
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  int cullingMask = -1;   // bit per object layer
  Rect rect{0, 0, 1, 1};  // viewport on the screen, 0..1

  static Camera* main();
  float aspect() const;
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;
  // Screen pixels (origin bottom-left) and the distance along the view axis;
  // z < 0 means behind the camera.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Ray ScreenPointToRay(Vec2 screen) const;

  // The renderer keeps a list of enabled cameras instead of searching the scenes.
  void OnEnable() override;
  void OnDisable() override;
  ~Camera() override;
};

}  // namespace sc
