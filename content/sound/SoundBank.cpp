#include "content/sound/SoundBank.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "content/sound/SoundRecipes.h"
#include "engine/core/Log.h"

namespace sc::content {
namespace {
struct Entry {
  sounds::SoundKind kind;
  ClipRef clip;
};

struct Bank {
  std::vector<std::string> order;  // registration order
  std::map<std::string, Entry> entries;
  float seconds = 0;
  bool made = false;
};

Bank& B() {
  static Bank b;
  return b;
}

std::vector<std::string> NamesOf(sounds::SoundKind kind) {
  std::vector<std::string> out;
  for (const auto& n : B().order)
    if (B().entries.at(n).kind == kind) out.push_back(n);
  return out;
}

std::vector<ClipRef> ClipsOf(sounds::SoundKind kind) {
  std::vector<ClipRef> out;
  for (const auto& n : NamesOf(kind)) out.push_back(B().entries.at(n).clip);
  return out;
}
}  // namespace

void RegisterSounds() {
  Bank& bank = B();
  if (bank.made) return;
  auto begin = std::chrono::steady_clock::now();
  std::vector<sounds::Recipe> recipes;
  sounds::AddInterfaceSounds(recipes);
  sounds::AddCombatSounds(recipes);
  sounds::AddVehicleSounds(recipes);
  sounds::AddMusic(recipes);
  // The recipes share nothing (each has its own noise generator), so a few
  // workers make them side by side, longest (the music) first.
  std::stable_sort(recipes.begin(), recipes.end(), [](const auto& a, const auto& b) {
    return a.kind == sounds::SoundKind::Music && b.kind != sounds::SoundKind::Music;
  });
  std::vector<ClipRef> clips(recipes.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < recipes.size(); i = next++) clips[i] = recipes[i].make().ToClip(recipes[i].name);
  };
  unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> pool;
  for (unsigned w = 1; w < workers; ++w) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  for (size_t i = 0; i < recipes.size(); ++i) {
    const auto& r = recipes[i];
    if (bank.entries.count(r.name)) {
      Log::Warning("sound '{}' is made twice; the first one is kept", r.name);
      continue;
    }
    bank.order.push_back(r.name);
    bank.entries[r.name] = {r.kind, clips[i]};
  }
  // The workers' scratch buffers (patterns, filters: tens of megabytes) are free
  // now; hand their pages back rather than keep them for the whole run.
  malloc_trim(0);
  bank.seconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - begin).count();
  bank.made = true;
  Log::Info("sounds: {} made in {:.0f} ms", bank.order.size(), bank.seconds * 1000);
}

ClipRef SoundBank::Get(const std::string& name) {
  auto it = B().entries.find(name);
  if (it == B().entries.end()) {
    Log::Warning("sound '{}' is not in the sound bank", name);
    return nullptr;
  }
  return it->second.clip;
}

bool SoundBank::Has(const std::string& name) { return B().entries.count(name) > 0; }
std::vector<std::string> SoundBank::EffectNames() { return NamesOf(sounds::SoundKind::Effect); }
std::vector<std::string> SoundBank::LoopNames() { return NamesOf(sounds::SoundKind::Loop); }
std::vector<ClipRef> SoundBank::ImpactSounds() { return ClipsOf(sounds::SoundKind::Impact); }
std::vector<ClipRef> SoundBank::MusicTracks() { return ClipsOf(sounds::SoundKind::Music); }
float SoundBank::synthesisSeconds() { return B().seconds; }
void SoundBank::Clear() { B() = Bank{}; }

}  // namespace sc::content
