// Anti-aircraft fire: one frame with the tracer pool under continuous fire (two
// tracers taken every frame, each flying 4 s), and the heap allocations a frame
// makes once the pool is filled (counted, reported as allocs_per_frame).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "content/art/Art.h"
#include "content/scenes/CombatTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/missions/combat/ObjectPool.h"

// Counting replaces the global allocator; the sanitizer builds keep their own, so
// there the count is not taken.
#if defined(__SANITIZE_ADDRESS__)
#define SC_COUNT_ALLOCS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SC_COUNT_ALLOCS 0
#endif
#endif
#ifndef SC_COUNT_ALLOCS
#define SC_COUNT_ALLOCS 1
#endif

namespace {
std::atomic<long> gAllocs{0};
}

#if SC_COUNT_ALLOCS
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
  gAllocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace sc {
namespace {

// Takes two tracers from the pool every frame, as the gun does while firing.
class StreamFire : public Behaviour {
 public:
  void Update() override {
    for (int i = 0; i < 2; ++i) {
      SceneObject* t = ObjectPool::SharedInstance ? ObjectPool::SharedInstance->GetPooledObject() : nullptr;
      if (!t) continue;
      t->transform().SetPositionAndRotation({i * 1.0f, 0, 0}, math::Euler(-20, 10, 0));
      t->SetActive(true);
    }
  }
};

void BuildFiringScene(bool firing) {
  Log::SetEcho(false);
  Engine::Reset();
  art::RegisterArtTemplates();
  content::combat::RegisterCombatTemplates();
  Scene& s = Engine::ActiveScene();
  BuildScope scope(s);
  auto* pool = s.CreateObject("ObjectPool")->AddComponent<ObjectPool>();
  pool->objectToPool = Templates::Get(content::combat::templates::Tracer);
  pool->amountToPool = 8 * 60 + 4;  // continuous fire at 60 fps
  s.CreateObject("Gun")->AddComponent<StreamFire>()->SetEnabled(firing);
}

// Argument 1: firing; 0: the same scene with the gun silent (the frame's own
// allocations, to compare with).
void BM_TracerPoolUnderContinuousFire(benchmark::State& state) {
  BuildFiringScene(state.range(0) != 0);
  for (int i = 0; i < 300; ++i) Engine::Frame(1.0f / 60);  // pool filled, every tracer cycling
  long frames = 0;
  long before = gAllocs.load();
  for (auto _ : state) {
    Engine::Frame(1.0f / 60);
    ++frames;
  }
  if (SC_COUNT_ALLOCS)
    state.counters["allocs_per_frame"] = frames ? double(gAllocs.load() - before) / double(frames) : 0;
  Engine::Shutdown();
}
BENCHMARK(BM_TracerPoolUnderContinuousFire)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sc

BENCHMARK_MAIN();
