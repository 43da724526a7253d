// steel-convoy: the game. See README.md for the command line.
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

// SC_ALLOC_TRACE=1 with --frame-stats: the call stack of every allocation made
// in a steady frame (after the warm-up) is kept, and the most frequent stacks
// are printed to stderr at exit as module+offset lines, for
// `addr2line -C -f -i -p -e build/release/steel-convoy OFFSET...`. Stacks go into
// a fixed table so that recording one never allocates.
constexpr int kTraceDepth = 20;
constexpr size_t kTraceSlots = 16384;
struct TracedStack {
  uint64_t count = 0;
  int depth = 0;
  void* frames[kTraceDepth] = {};
};
TracedStack gTrace[kTraceSlots];
std::atomic<bool> gTracing{false};
thread_local bool tInTrace = false;

void Trace() {
  if (!gTracing.load(std::memory_order_relaxed) || tInTrace) return;
  tInTrace = true;
  void* frames[kTraceDepth];
  int depth = backtrace(frames, kTraceDepth);
  uint64_t h = 1469598103934665603ull;
  for (int i = 0; i < depth; ++i) h = (h ^ reinterpret_cast<uintptr_t>(frames[i])) * 1099511628211ull;
  for (size_t probe = 0; probe < kTraceSlots; ++probe) {
    TracedStack& s = gTrace[(h + probe) % kTraceSlots];
    if (s.depth == 0) {
      s.depth = depth;
      std::copy(frames, frames + depth, s.frames);
    } else if (s.depth != depth || !std::equal(frames, frames + depth, s.frames)) {
      continue;
    }
    ++s.count;
    break;
  }
  tInTrace = false;
}

void SetTracing(bool on) { gTracing.store(on, std::memory_order_relaxed); }

void PrintTrace() {
  std::vector<TracedStack*> used;
  for (auto& s : gTrace)
    if (s.count) used.push_back(&s);
  std::sort(used.begin(), used.end(), [](auto* a, auto* b) { return a->count > b->count; });
  std::fprintf(stderr, "alloc trace: %zu stacks\n", used.size());
  for (size_t i = 0; i < used.size(); ++i) {
    std::fprintf(stderr, "%llu allocations:", static_cast<unsigned long long>(used[i]->count));
    // Frame 0 is Trace, 1 the allocation function: the caller starts at 2.
    for (int f = 2; f < used[i]->depth; ++f) {
      Dl_info info{};
      auto a = reinterpret_cast<uintptr_t>(used[i]->frames[f]);
      if (dladdr(used[i]->frames[f], &info) && info.dli_fbase)
        a -= reinterpret_cast<uintptr_t>(info.dli_fbase) + 1;  // the call, not the return address
      std::fprintf(stderr, " %#llx", static_cast<unsigned long long>(a));
    }
    std::fprintf(stderr, "\n");
  }
}

void* Allocate(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  Trace();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t n, std::align_val_t al) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  Trace();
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
  Trace();
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  Trace();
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

namespace {
// The heap's shape for the whole run, set before any thread starts. glibc gives
// every thread that allocates an arena of its own (the sprite painters, the sound
// makers, the GL driver's threads), and memory freed in one is kept there for
// that thread alone: two arenas (the main thread's and one the helpers share)
// keep about 5 MB less resident in a level, and the helpers allocate mostly
// while the game starts, when little else contends for the lock. Blocks of a
// megabyte and more (sound and painting scratch, picture sheets) come straight
// from the system and go back to it when freed; without a fixed threshold glibc
// raises it to the largest block freed so far, and each later scratch buffer
// stays in the heap, resident, after its work is done. Nothing the game does per
// frame allocates blocks that large.
void ShapeHeap() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 2);
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}
}  // namespace

int main(int argc, char** argv) {
  ShapeHeap();
#if SC_COUNT_ALLOCATIONS
  sc::app::SetAllocationCounter(&AllocationsSoFar);
  const char* trace = std::getenv("SC_ALLOC_TRACE");
  const bool tracing = trace && *trace && *trace != '0';
  if (tracing) {
    void* warm[1];
    backtrace(warm, 1);  // loads the unwinder now, not inside the first traced allocation
    sc::app::SetAllocationTrace(&SetTracing);
  }
#endif
  sc::app::Options o;
  int code = 0;
  if (!sc::app::ParseOptions(argc, argv, o, code)) return code;
  int status = sc::app::Run(o);
#if SC_COUNT_ALLOCATIONS
  if (tracing) PrintTrace();
#endif
  return status;
}
