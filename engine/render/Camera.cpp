/*
 * Builds view and projection matrices from the camera's transform, field of view and viewport, and
 * maps points between world and screen. World points pass through viewport coordinates, 0..1
 * within the camera's rect, before they become pixels. ScreenPointToRay goes the other way from
 * the field of view and aspect, without inverting a matrix. Enabled cameras sit in a registry that
 * main() searches.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderRegistry.h"
#include "engine/ui/Screen.h"

namespace sc {

void Camera::OnEnable() { RenderRegistry<Camera>::Add(this); }
void Camera::OnDisable() { RenderRegistry<Camera>::Remove(this); }
Camera::~Camera() { RenderRegistry<Camera>::Remove(this); }

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : RenderRegistry<Camera>::All()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->object().CompareTag("MainCamera")) return c;
    // On equal depth the camera met first in the registry stays.
    if (!best || c->depth > best->depth) best = c;
  }
  return best;
}

float Camera::aspect() const {
  float w = float(Screen::width()) * rect.width, h = float(Screen::height()) * rect.height;
  return h > 0 ? w / h : 1.0f;
}

Mat4 Camera::viewMatrix() const {
  Vec3 p = transform().position();
  Quat r = transform().rotation();
  return glm::lookAtLH(p, p + r * math::Forward, r * math::Up);
}

Mat4 Camera::projectionMatrix() const {
  return glm::perspectiveLH_NO(fieldOfView * math::Deg2Rad, aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  Vec4 clip = projectionMatrix() * viewMatrix() * Vec4(world, 1);
  Vec3 local = transform().InverseTransformDirection(world - transform().position());
  // w is 0 in the plane through the camera across its view; the tiny value keeps the division
  // finite.
  float w = clip.w != 0 ? clip.w : 1e-6f;
  Vec3 ndc = Vec3(clip) / w;
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  Vec3 v = WorldToViewportPoint(world);
  float w = float(Screen::width()), h = float(Screen::height());
  return {(rect.x + v.x * rect.width) * w, (rect.y + v.y * rect.height) * h, v.z};
}

Ray Camera::ScreenPointToRay(Vec2 s) const {
  float vw = std::max(1.0f, float(Screen::width()) * rect.width);
  float vh = std::max(1.0f, float(Screen::height()) * rect.height);
  // To -1..1 across the viewport: with a full rect 1920 wide, pixel 480 gives 0.25 * 2 - 1 = -0.5.
  float x = ((s.x - rect.x * float(Screen::width())) / vw) * 2 - 1;
  float y = ((s.y - rect.y * float(Screen::height())) / vh) * 2 - 1;
  // Half the view's height at distance 1: about 0.577 for 60 degrees.
  float t = std::tan(fieldOfView * 0.5f * math::Deg2Rad);
  Vec3 dirLocal = glm::normalize(Vec3(x * t * aspect(), y * t, 1));
  return {transform().position(), transform().rotation() * dirLocal};
}

}  // namespace sc
