// Start-up cost of making every sound, and the cost of mixing one frame of a busy
// battle (the main thread mixes while the game runs).
#include <benchmark/benchmark.h>

#include <vector>

#include "content/sound/SoundBank.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {
using namespace sc;

void BM_MakeAllSounds(benchmark::State& state) {
  Log::SetEcho(false);
  for (auto _ : state) {
    content::SoundBank::Clear();
    content::RegisterSounds();
    benchmark::DoNotOptimize(content::SoundBank::MusicTracks().size());
  }
  state.counters["sounds"] =
      double(content::SoundBank::EffectNames().size() + content::SoundBank::LoopNames().size() +
             content::SoundBank::ImpactSounds().size() + content::SoundBank::MusicTracks().size());
}
BENCHMARK(BM_MakeAllSounds)->Unit(benchmark::kMillisecond)->Iterations(5);

// A frame at 60 fps with music, engine loops and a stack of overlapping shots.
void BM_MixBusyFrame(benchmark::State& state) {
  Log::SetEcho(false);
  content::RegisterSounds();
  Engine::Reset();
  AudioSystem::Reset();
  Scene& scene = Engine::ActiveScene();
  std::vector<AudioSource*> sources;
  auto add = [&](const char* clip, bool loop) {
    auto* s = scene.CreateObject(clip)->AddComponent<AudioSource>();
    s->clip = content::SoundBank::Get(clip);
    s->loop = loop;
    s->Play();
    sources.push_back(s);
    return s;
  };
  add("Convoy March", true);
  add("TankMoving", true);
  add("TruckIdle", true);
  add("ArtilleryFire", true);
  AudioSource* sfx = sources.back();
  const int shots = static_cast<int>(state.range(0));
  const int rate = 48000, frames = rate / 60;
  std::vector<float> out(size_t(frames) * 2);
  for (auto _ : state) {
    while (AudioSystem::oneShotCount(sfx) < shots) sfx->PlayOneShot(content::SoundBank::Get("TankShoot"));
    std::fill(out.begin(), out.end(), 0.0f);
    AudioSystem::Mix(out.data(), frames, rate);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["voices"] = double(AudioSystem::voiceCount());
  AudioSystem::Reset();
  Engine::Shutdown();
}
BENCHMARK(BM_MixBusyFrame)->Arg(4)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
