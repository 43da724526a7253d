// Anti-aircraft fire: one frame with the tracer pool under continuous fire (two
// tracers taken every frame, each flying 4 s), and the heap allocations a frame
// makes once the pool is filled (counted, reported as allocs_per_frame). The
// second benchmark runs the real gameplay scene on the heaviest anti-aircraft
// level (5: seven aircraft) with the gun firing every frame, and reports the
// frame's median and 99th percentile beside the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "content/Content.h"
#include "content/art/Art.h"
#include "content/scenes/CombatTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/prefs/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/missions/combat/ArtilleryShoot.h"
#include "game/missions/combat/EnemyHealth.h"
#include "game/missions/combat/ObjectPool.h"
#include "game/missions/combat/PlayerHealth.h"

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

// The gameplay scene on anti-aircraft level 5. With `firing` the gun fires in
// every frame for the whole run: its heat cost is taken off (a real gun would lock
// after 1.6 s) so the stream never breaks and the pool stays full, and the gun
// and the aircraft are given hit points enough that nobody wins or loses.
ArtilleryShoot* StartAALevel5(bool firing) {
  Log::SetEcho(false);
  Engine::Reset();
  Prefs::OpenInMemory();
  Prefs::SetInt(keys::FirstStart, 1);
  Prefs::SetInt(keys::IsAALevel, 1);
  Prefs::SetInt(keys::selectedAALevel, 5);
  content::Initialize();
  SceneManager::LoadSceneNow("Gameplay");
  Engine::Frame(1.0f / 60);
  SceneObject* player = GameManager::Instance ? GameManager::Instance->player.get() : nullptr;
  ArtilleryShoot* gun = player ? player->GetComponent<ArtilleryShoot>() : nullptr;
  if (!gun) return nullptr;
  if (auto* health = player->GetComponent<PlayerHealth>()) health->currentHealth = 1e9f;
  for (SceneObject* a : Engine::FindGameObjectsWithTag("Enemy"))
    if (auto* e = a->GetComponent<EnemyHealth>()) e->health = 1 << 30;
  gun->bulletTimerCost = 0;
  gun->stopShooting = !firing;
  return gun;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  size_t k = std::min(v.size() - 1, static_cast<size_t>(std::llround(p * static_cast<double>(v.size() - 1))));
  std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
  return v[k];
}

// Argument 1: firing; 0: the same level with the gun silent.
void BM_AALevel5FrameUnderContinuousFire(benchmark::State& state) {
  const bool firing = state.range(0) != 0;
  ArtilleryShoot* gun = StartAALevel5(firing);
  if (!gun || !ObjectPool::SharedInstance) {
    state.SkipWithError("anti-aircraft level 5 did not start");
    return;
  }
  for (int i = 0; i < 300; ++i) Engine::Frame(1.0f / 60);  // pool filled, every tracer cycling
  int inFlight = 0;
  for (auto& t : ObjectPool::SharedInstance->pooledObjects) inFlight += t && t->activeSelf() ? 1 : 0;
  std::vector<double> ms;
  ms.reserve(1 << 16);
  long frames = 0;
  long before = gAllocs.load();
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    Engine::Frame(1.0f / 60);
    auto t1 = std::chrono::steady_clock::now();
    if (ms.size() < ms.capacity()) ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    ++frames;
  }
  long allocs = gAllocs.load() - before;
  if (firing && SC_COUNT_ALLOCS) {
    // Where a firing frame's own allocations come from: each step of one shot,
    // taken once more by hand after the run.
    auto count = [](auto&& step) {
      long a = gAllocs.load();
      step();
      return static_cast<double>(gAllocs.load() - a);
    };
    state.counters["allocs_tracer_launch"] = count([] {
      if (SceneObject* t = ObjectPool::SharedInstance->GetPooledObject()) t->SetActive(true);
    });
    state.counters["allocs_muzzle_play"] = count([gun] { gun->shootParticle1->Play(); });
    state.counters["allocs_shake"] = count([gun] { gun->ShakeCamera(); });
    state.counters["allocs_hit_ray"] = count([gun] { gun->Fire("Enemy"); });
  }
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
  state.counters["tracers_in_flight"] = inFlight;
  state.counters["pool"] = static_cast<double>(ObjectPool::SharedInstance->pooledObjects.size());
  if (SC_COUNT_ALLOCS) state.counters["allocs_per_frame"] = frames ? double(allocs) / double(frames) : 0;
  Engine::Shutdown();
  Prefs::Close();
}
BENCHMARK(BM_AALevel5FrameUnderContinuousFire)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sc

BENCHMARK_MAIN();
