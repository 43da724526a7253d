#pragma once
// Weak references between scene objects and components. A Ref becomes null when
// its target is destroyed, so `if (fenceObj) ...` is the whole missing-reference
// test and nothing is ever reached through a stale pointer.
#include <cstddef>
#include <memory>
#include <new>

#include "engine/core/BlockPool.h"

namespace sc {

struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object() : token_(std::allocate_shared<LifeToken>(PoolAllocator<LifeToken>())) {}
  // Objects and components come and go while a level plays (shells, hit effects):
  // their memory comes from the block pool.
  static void* operator new(std::size_t size) { return PoolAllocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { PoolFree(p, size); }
  static void* operator new(std::size_t size, std::align_val_t a) { return ::operator new(size, a); }
  static void operator delete(void* p, std::size_t, std::align_val_t a) noexcept { ::operator delete(p, a); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { token_->alive = false; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
  // False from the moment the object is destroyed (even before its memory goes).
  bool IsAlive() const { return token_->alive; }

 protected:
  friend class World;
  void MarkDead() { token_->alive = false; }

 private:
  std::shared_ptr<LifeToken> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), token_(p ? p->lifeToken() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(o.get()) {}

  T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  // Takes T* exactly (not const T*) so that `ref == rawPointer` never competes
  // with the built-in pointer comparison through the conversion below.
  bool operator==(T* o) const { return get() == o; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() {
    ptr_ = nullptr;
    token_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace sc
