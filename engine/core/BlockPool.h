#pragma once
// Small blocks for what the engine makes and ends again and again while a level
// plays (task frames, scene objects and components, their life tokens): a freed
// block waits in a free list of its size and the next one of that size takes it,
// instead of a trip to the heap each time.
#include <cstddef>

namespace sc {

void* PoolAllocate(std::size_t size);
// `size` is the size asked for at PoolAllocate.
void PoolFree(void* block, std::size_t size) noexcept;

// For std::allocate_shared and containers.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(PoolAllocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { PoolFree(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace sc
