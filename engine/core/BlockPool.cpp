// Free lists of small blocks, one per 64-byte size class up to 4 KiB (larger
// blocks go to the heap each time). A freed block goes back to the list of the
// thread that frees it. Sanitizer builds use the heap throughout, so that a block
// used after it was freed is still caught there.
#include "engine/core/BlockPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SC_POOL_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SC_POOL_BLOCKS 0
#endif
#endif
#ifndef SC_POOL_BLOCKS
#define SC_POOL_BLOCKS 1
#endif

namespace sc {

#if SC_POOL_BLOCKS
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // up to 64 * 64 = 4096 bytes

struct FreeFrame {
  FreeFrame* next;
};

// Trivially destructible, so usable to the very end of the thread; the closer
// returns the kept blocks to the heap when the thread ends, and blocks freed
// after that (by static destructors) go straight back to the heap.
struct FrameLists {
  FreeFrame* heads[kClasses];
};
thread_local FrameLists tLists{};
thread_local bool tListsClosed = false;

struct ListsCloser {
  ~ListsCloser() {
    for (FreeFrame*& head : tLists.heads)
      while (head) {
        FreeFrame* next = head->next;
        ::operator delete(head);
        head = next;
      }
    tListsClosed = true;
  }
};

void EnsureCloser() {
  thread_local ListsCloser closer;
  (void)closer;
}

// Size class of a block, or kClasses when it is too large to keep.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }

}  // namespace

void* PoolAllocate(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  FreeFrame*& head = tLists.heads[c];
  if (FreeFrame* f = head) {
    head = f->next;
    return f;
  }
  return ::operator new((c + 1) * kGranule);
}

void PoolFree(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t c = ClassOf(size);
  if (c >= kClasses || tListsClosed) {
    ::operator delete(block);
    return;
  }
  EnsureCloser();
  auto* f = static_cast<FreeFrame*>(block);
  FreeFrame*& head = tLists.heads[c];
  f->next = head;
  head = f;
}

#else

void* PoolAllocate(std::size_t size) { return ::operator new(size); }
void PoolFree(void* block, std::size_t) noexcept { ::operator delete(block); }

#endif

}  // namespace sc
