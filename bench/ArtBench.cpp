// Start-up cost of painting every UI sprite and surface texture, as a window's
// first frame does (one by one, and side by side on the library's workers).
#include <benchmark/benchmark.h>

#include "content/art/Art.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmaps.h"

namespace {
using namespace sc;

void Register() {
  Sprites().Clear();
  Textures().Clear();
  art::RegisterPictures();
}

void BM_PaintPicturesOneByOne(benchmark::State& state) {
  Log::SetEcho(false);
  for (auto _ : state) {
    state.PauseTiming();
    Register();
    state.ResumeTiming();
    for (auto* lib : {&Sprites(), &Textures()})
      for (const auto& name : lib->Names()) benchmark::DoNotOptimize(lib->Get(name));
  }
  state.counters["pictures"] = double(Sprites().Names().size() + Textures().Names().size());
}
BENCHMARK(BM_PaintPicturesOneByOne)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PaintPicturesSideBySide(benchmark::State& state) {
  Log::SetEcho(false);
  for (auto _ : state) {
    state.PauseTiming();
    Register();
    state.ResumeTiming();
    Sprites().PaintAll();
    Textures().PaintAll();
  }
}
BENCHMARK(BM_PaintPicturesSideBySide)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
