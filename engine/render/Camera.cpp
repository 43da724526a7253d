#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Screen.h"

namespace sc {

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : Engine::FindObjectsOfType<Camera>()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->object().CompareTag("MainCamera")) return c;
    if (!best || c->depth > best->depth) best = c;
  }
  return best;
}

float Camera::aspect() const { return float(Screen::width()) / float(Screen::height()); }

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
  float w = clip.w != 0 ? clip.w : 1e-6f;
  Vec3 ndc = Vec3(clip) / w;
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  Vec3 v = WorldToViewportPoint(world);
  return {v.x * Screen::width(), v.y * Screen::height(), v.z};
}

Ray Camera::ScreenPointToRay(Vec2 s) const {
  float x = (s.x / Screen::width()) * 2 - 1;
  float y = (s.y / Screen::height()) * 2 - 1;
  float t = std::tan(fieldOfView * 0.5f * math::Deg2Rad);
  Vec3 dirLocal = glm::normalize(Vec3(x * t * aspect(), y * t, 1));
  return {transform().position(), transform().rotation() * dirLocal};
}

}  // namespace sc
