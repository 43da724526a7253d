/*
 * Puts a collider into its scene's physics world on enable and takes it out on disable, finds the
 * body above it, and works out its world box from shape(). world_ is null while the collider is
 * outside the world, so both ways out test it first.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace sc {

Collider::~Collider() {
  // Normally gone already (OnDisable); a collider freed inside the world leaves
  // quietly, since its derived parts no longer exist for callbacks.
  if (world_) world_->RemoveCollider(*this, false);
}

void Collider::OnEnable() { PhysicsWorld::Of(scene()).AddCollider(*this); }

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}

// Reads the hierarchy as it is now, so after a move to another parent the result can differ from
// the body the world settled on.
Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    for (Rigidbody* rb : t->object().GetComponents<Rigidbody>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

Bounds Collider::bounds() const {
  ColliderShape s = shape();
  Vec3 lo, hi;
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      lo = center - glm::abs(s.size) * 0.5f;
      hi = center + glm::abs(s.size) * 0.5f;
      break;
    case ColliderShape::Kind::Sphere:
      lo = center - Vec3(s.radius);
      hi = center + Vec3(s.radius);
      break;
    case ColliderShape::Kind::Capsule: {
      Vec3 half(s.radius);
      // The height includes the caps: radius 0.5 and height 2 reach 1 along the axis and 0.5
      // across it. A height below the diameter falls back to a sphere.
      half[std::clamp(s.direction, 0, 2)] = std::max(s.height * 0.5f, s.radius);
      lo = center - half;
      hi = center + half;
      break;
    }
    case ColliderShape::Kind::Mesh:
      // Without vertices there is no box to transform, so the result shrinks to the object's
      // position.
      if (!s.mesh || s.mesh->vertexCount() == 0) return Bounds{transform().position(), Vec3(0)};
      lo = s.mesh->boundsMin();
      hi = s.mesh->boundsMax();
      break;
  }
  Mat4 m = transform().localToWorldMatrix();
  Vec3 wmin(INFINITY), wmax(-INFINITY);
  // Bits 0 to 2 of i pick hi or lo for x, y and z. All eight corners are needed because rotation
  // can make any of them the extreme one.
  for (int i = 0; i < 8; ++i) {
    Vec3 c((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    Vec3 w = Vec3(m * Vec4(c, 1));
    wmin = glm::min(wmin, w);
    wmax = glm::max(wmax, w);
  }
  return Bounds{(wmin + wmax) * 0.5f, (wmax - wmin) * 0.5f};
}

}  // namespace sc
