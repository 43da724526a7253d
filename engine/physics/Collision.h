#pragma once
// What a physical collision reports to the components of both objects.
#include <array>
#include <cstddef>

#include "engine/core/Math.h"

namespace sc {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};  // world space, from the other collider towards this one
  float separation = 0;  // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// The contacts of one touching pair: at most four (what a contact manifold keeps),
// held inline so that reporting a collision allocates nothing.
class ContactList {
 public:
  static constexpr size_t kCapacity = 4;
  // A fifth point is dropped: the first four describe the touch.
  void push_back(const ContactPoint& p) {
    if (size_ < kCapacity) points_[size_++] = p;
  }
  void clear() { size_ = 0; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  bool full() const { return size_ == kCapacity; }
  const ContactPoint& operator[](size_t i) const { return points_[i]; }
  ContactPoint& operator[](size_t i) { return points_[i]; }
  const ContactPoint* begin() const { return points_.data(); }
  const ContactPoint* end() const { return points_.data() + size_; }

 private:
  std::array<ContactPoint, kCapacity> points_{};
  size_t size_ = 0;
};

struct Collision {
  Collider* collider = nullptr;       // the other collider
  SceneObject* gameObject = nullptr;  // the other body's object (or the collider's, if static)
  Rigidbody* rigidbody = nullptr;     // the other body, null when static
  Transform* transform = nullptr;     // transform of gameObject
  ContactList contacts;
  Vec3 relativeVelocity{0, 0, 0};  // other's velocity minus this one's, at the first contact
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace sc
