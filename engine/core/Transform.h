#pragma once
// Position, rotation and scale of a scene object, relative to its parent, with the
// ordered list of children. World values are cached: a local change marks the
// object and everything below it stale, and the next world read recomputes the
// chain once (a stale object's children are always stale too).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace sc {

class SceneObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  SceneObject& object() const { return owner_; }
  Transform* parent() const { return parent_; }
  // Re-parent; with worldPositionStays the world pose is kept, else the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  // Child at index, or null when out of range (never indexes past the list).
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // Child path "a/b/c" below this transform, or null.
  Transform* Find(std::string_view path) const;
  Transform& root();
  bool IsChildOf(const Transform& other) const;

  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkWorldStale();
  }
  void SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    MarkWorldStale();
  }
  void SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkWorldStale();
  }
  Vec3 localEulerAngles() const { return math::ToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vec3& e) {
    localRotation_ = math::Euler(e);
    MarkWorldStale();
  }

  Vec3 position() const { return Vec3(localToWorldMatrix()[3]); }
  const Quat& rotation() const;
  const Vec3& lossyScale() const;
  Vec3 eulerAngles() const { return math::ToEuler(rotation()); }
  void SetPosition(const Vec3& p);
  void SetRotation(const Quat& q);
  void SetEulerAngles(const Vec3& e) { SetRotation(math::Euler(e)); }
  void SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
  }

  Vec3 forward() const { return rotation() * math::Forward; }
  Vec3 right() const { return rotation() * math::Right; }
  Vec3 up() const { return rotation() * math::Up; }
  void SetForward(const Vec3& f) { SetRotation(math::LookRotation(f, math::Up)); }

  const Mat4& localToWorldMatrix() const;
  const Mat4& worldToLocalMatrix() const;
  Vec3 TransformPoint(const Vec3& p) const;
  Vec3 InverseTransformPoint(const Vec3& p) const;
  Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

  void Translate(const Vec3& d, Space space = Space::Self);
  void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
  void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void LookAt(const Vec3& target, const Vec3& up = math::Up);
  void LookAt(const Transform& target, const Vec3& up = math::Up) { LookAt(target.position(), up); }

 private:
  friend class SceneObject;
  friend class Scene;
  friend class World;
  void DetachFromParent();
  void MarkWorldStale();
  void RefreshWorld() const;
  SceneObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  // World cache, valid while worldStale_ is false (the inverse while inverseStale_ is).
  mutable Mat4 world_{1.0f};
  mutable Mat4 worldInverse_{1.0f};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable Vec3 worldScale_{1, 1, 1};
  mutable bool worldStale_ = true;
  mutable bool inverseStale_ = true;
};

}  // namespace sc
