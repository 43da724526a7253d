// Engine core costs: frame dispatch, preference reads, and a frame that writes
// ten keys including the store flush.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"

namespace {
using namespace sc;

// The work per update is one addition, so timings show the cost of reaching a component rather
// than of what it does.
struct Spinner : Behaviour {
  float angle = 0;
  void Update() override { angle += Time::deltaTime(); }
};

void BM_FrameDispatch10kComponents(benchmark::State& state) {
  Log::SetEcho(false);
  Engine::Reset();
  Prefs::OpenInMemory();
  Scene& s = Engine::ActiveScene();
  for (int i = 0; i < 1000; ++i) {
    SceneObject* o = s.CreateObject("o");
    for (int k = 0; k < 10; ++k) o->AddComponent<Spinner>();
  }
  // One untimed frame first, so work done only on the first frame stays out of the measurement.
  Engine::Frame(1.0f / 60);
  for (auto _ : state) Engine::Frame(1.0f / 60);
  state.counters["components"] = 10000;
  Engine::Shutdown();
}
BENCHMARK(BM_FrameDispatch10kComponents)->Unit(benchmark::kMicrosecond);

// A frame beside N objects that woke and then went inactive (10 components
// each): what inactive objects cost. Argument 0 is the bare frame.
void BM_FrameWithInactiveObjects(benchmark::State& state) {
  Log::SetEcho(false);
  Engine::Reset();
  Prefs::OpenInMemory();
  Scene& s = Engine::ActiveScene();
  // These 100 active components are the same for each argument, so the difference between results
  // comes from the sleepers.
  for (int i = 0; i < 100; ++i) s.CreateObject("active")->AddComponent<Spinner>();
  for (int64_t i = 0; i < state.range(0); ++i) {
    SceneObject* o = s.CreateObject("sleeper");
    for (int k = 0; k < 10; ++k) o->AddComponent<Spinner>();
    // Deactivated only after its components are added, so they wake first.
    o->SetActive(false);
  }
  Engine::Frame(1.0f / 60);
  for (auto _ : state) Engine::Frame(1.0f / 60);
  state.counters["inactive"] = double(state.range(0));
  Engine::Shutdown();
}
BENCHMARK(BM_FrameWithInactiveObjects)->Arg(0)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_PrefsGetInt(benchmark::State& state) {
  Prefs::OpenInMemory();
  // The stored 4 differs from the default 1 passed below, so the read is of a key that exists.
  Prefs::SetInt("HighestJeepLevelCleared", 4);
  int sum = 0;
  for (auto _ : state) {
    sum += Prefs::GetInt("HighestJeepLevelCleared", 1);
    benchmark::DoNotOptimize(sum);
  }
  Prefs::Close();
}
BENCHMARK(BM_PrefsGetInt);

void BM_FrameWritingTenKeysWithFlush(benchmark::State& state) {
  Log::SetEcho(false);
  auto file = std::filesystem::temp_directory_path() / "sc-bench-prefs.db";
  // A file left by an interrupted run would otherwise supply old keys; removing a missing file is
  // harmless.
  std::filesystem::remove(file);
  Prefs::Open(file.string());
  Engine::Reset();
  // Saving at the end of the frame lets the ten writes share one flush.
  Engine::AddEndFrameHook([] {
    if (Prefs::dirty()) Prefs::Save();
  });
  int v = 0;
  std::vector<double> frameUs;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    // A new value each frame, so no write repeats what its key already holds.
    ++v;
    for (int k = 0; k < 10; ++k) Prefs::SetInt("Key" + std::to_string(k), v);
    Engine::Frame(1.0f / 60);
    // Each frame is timed by hand because percentiles need the single samples. The clock is read
    // before push_back runs, so growing the vector is not in the sample.
    frameUs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(frameUs.begin(), frameUs.end());
  if (!frameUs.empty()) {
    // Needs the sorted vector. The index is rounded down: with 1000 samples, 0.99 * 999 = 989.01
    // picks element 989.
    auto at = [&](double p) { return frameUs[static_cast<size_t>(p * double(frameUs.size() - 1))]; };
    state.counters["p99_us"] = at(0.99);
    state.counters["p999_us"] = at(0.999);
    state.counters["max_us"] = frameUs.back();
  }
  Engine::Shutdown();
  Prefs::Close();
  // Deleted only once Prefs has closed the store.
  std::filesystem::remove(file);
}
BENCHMARK(BM_FrameWritingTenKeysWithFlush)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
