// steel-convoy: the game. See README.md for the command line.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "app/App.h"
#include "app/FrameStats.h"
#include "app/Options.h"

// Heap allocations are counted for --frame-stats by replacing the global
// operator new of the executable (the libraries and tests keep the standard
// one). Sanitizer builds keep their own allocator, which checks new/delete
// pairing; there the count is not available.
#if defined(__SANITIZE_ADDRESS__)
#define SC_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SC_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef SC_COUNT_ALLOCATIONS
#define SC_COUNT_ALLOCATIONS 1
#endif

#if SC_COUNT_ALLOCATIONS
namespace {
std::atomic<uint64_t> gAllocations{0};

void* Allocate(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t n, std::align_val_t al) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  std::size_t a = static_cast<std::size_t>(al);
  std::size_t size = (n + a - 1) / a * a;  // aligned_alloc wants a multiple of the alignment
  if (void* p = std::aligned_alloc(a, size ? size : a)) return p;
  throw std::bad_alloc();
}

uint64_t AllocationsSoFar() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void* operator new(std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
#endif

int main(int argc, char** argv) {
#if SC_COUNT_ALLOCATIONS
  sc::app::SetAllocationCounter(&AllocationsSoFar);
#endif
  sc::app::Options o;
  int code = 0;
  if (!sc::app::ParseOptions(argc, argv, o, code)) return code;
  return sc::app::Run(o);
}
