/*
 * Keeps the parent and child links of scene objects and converts poses between local and world
 * space. Setters store local values and mark the subtree stale; world getters go through
 * RefreshWorld, which brings the parents up to date first. World setters convert through the
 * parent's current world values, so the right parent must be in place before they are called.
 * Gaining or losing a parent also marks the scene's list of roots stale.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace sc {

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  // A root has no sibling list, so its place in the scene's Roots() is counted; one not found
  // there gives 0.
  if (!parent_) {
    int i = 0;
    for (auto* r : owner_.scene().Roots()) {
      if (&r->transform() == this) return i;
      ++i;
    }
    return 0;
  }
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  // The range is taken after the removal: moving a in [a, b, c] to 2 leaves [b, c], then inserts
  // at the end, giving [b, c, a].
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }

// Goes one level down per path part, taking the first child of that name not marked destroyed; an
// earlier choice is not revisited. An empty path looks for a child with an empty name, not for
// this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    const Transform* next = nullptr;
    for (auto* ch : cur->children_)
      if (ch->owner_.name() == part && !ch->owner_.destroyed_) {
        next = ch;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

// Leaves the local values alone, so the world pose changes unless the caller restores it.
void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
  owner_.scene().MarkRootsStale();
  MarkWorldStale();
}

void Transform::MarkWorldStale() {
  // A stale object's subtree is already stale: the walk stops there.
  if (worldStale_) return;
  worldStale_ = true;
  inverseStale_ = true;
  for (auto* ch : children_) ch->MarkWorldStale();
}

void Transform::RefreshWorld() const {
  if (!worldStale_) return;
  Mat4 local = math::TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    // The parent must be fresh before this flag is cleared. A fresh child under a stale parent
    // would be missed by MarkWorldStale, which stops at the first stale object.
    parent_->RefreshWorld();
    world_ = parent_->world_ * local;
    worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
    worldScale_ = parent_->worldScale_ * localScale_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldStale_ = false;
  inverseStale_ = true;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // Copied before the links change, because rotation() and lossyScale() return references into the
  // cache.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  bool wasActive = owner_.activeInHierarchy();
  DetachFromParent();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
    owner_.scene().MarkRootsStale();
  }
  MarkWorldStale();
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vec3 ps = parent ? parent->lossyScale() : Vec3(1);
    // World scale is a product per axis, so it is divided back: 6 under a parent of 2 gives a
    // local 3. A zero parent axis cannot be divided out, so the local scale takes the world
    // number.
    localScale_ = Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
    MarkWorldStale();
  }
  bool nowActive = owner_.activeInHierarchy();
  // The new parent can change whether the object is active in the hierarchy; callbacks are passed
  // down only when it did.
  if (wasActive != nowActive) owner_.PropagateActivation(nowActive);
}

const Mat4& Transform::localToWorldMatrix() const {
  RefreshWorld();
  return world_;
}

const Mat4& Transform::worldToLocalMatrix() const {
  RefreshWorld();
  if (inverseStale_) {
    worldInverse_ = glm::inverse(world_);
    inverseStale_ = false;
  }
  return worldInverse_;
}

const Quat& Transform::rotation() const {
  RefreshWorld();
  return worldRotation_;
}

const Vec3& Transform::lossyScale() const {
  RefreshWorld();
  return worldScale_;
}

void Transform::SetPosition(const Vec3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  MarkWorldStale();
}

void Transform::SetRotation(const Quat& q) {
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
  MarkWorldStale();
}

Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1.0f)); }

Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1.0f)); }

void Transform::Translate(const Vec3& d, Space space) {
  SetPosition(position() + (space == Space::Self ? rotation() * d : d));
}

void Transform::Rotate(const Vec3& e, Space space) {
  Quat q = math::Euler(e);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the World branch multiplies the
    // world rotation on the left.
    localRotation_ = glm::normalize(localRotation_ * q);
    MarkWorldStale();
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
  Quat q = math::AngleAxis(degrees, axis);
  if (space == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * q);
    MarkWorldStale();
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  Quat q = math::AngleAxis(degrees, axis);
  // Turns the offset from the pivot: 180 degrees about y takes a position 2 to the +x side to 2 on
  // the -x side.
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
  Vec3 d = target - position();
  // A target at this position gives no direction, so the rotation is left as it is.
  if (glm::length(d) > 1e-6f) SetRotation(math::LookRotation(d, up));
}

}  // namespace sc
