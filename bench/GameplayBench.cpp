// Loading the gameplay scene with one level chosen per mode: the map, the
// interface, the navigation mesh and the one level built from its file. The
// "peak_rss_mb" counter is the process's peak resident size so far (it only grows,
// so run one benchmark at a time with --benchmark_filter to read one mode's peak).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "game/core/PrefKeys.h"

namespace {
using namespace sc;

void LoadGameplay(benchmark::State& state, const char* flag, const char* levelKey) {
  Log::SetEcho(false);
  for (auto _ : state) {
    state.PauseTiming();
    Engine::Reset();
    Prefs::OpenInMemory();
    Prefs::SetInt(keys::FirstStart, 1);
    Prefs::SetInt(flag, 1);
    Prefs::SetInt(levelKey, 3);
    content::Initialize();
    state.ResumeTiming();
    SceneManager::LoadSceneNow("Gameplay");
    Engine::Frame(1.0f / 60);
    state.PauseTiming();
    Engine::Shutdown();
    Prefs::Close();
    state.ResumeTiming();
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_GameplayLoadDriving(benchmark::State& s) { LoadGameplay(s, keys::IsJeepLevel, keys::selectedJeepLevel); }
void BM_GameplayLoadTank(benchmark::State& s) { LoadGameplay(s, keys::IsTankLevel, keys::selectedTankLevel); }
void BM_GameplayLoadAA(benchmark::State& s) { LoadGameplay(s, keys::IsAALevel, keys::selectedAALevel); }
BENCHMARK(BM_GameplayLoadDriving)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameplayLoadTank)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameplayLoadAA)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
