#include "content/sound/SoundBank.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "content/sound/SoundRecipes.h"
#include "engine/core/Log.h"

namespace sc::content {
namespace {
struct Entry {
  sounds::SoundKind kind;
  ClipRef clip;
};

using Clock = std::chrono::steady_clock;

// The names and clips exist from the first call on; the samples come from the
// recipes, made in `recipes` order by whoever takes the next index. The clips
// are written only by the one worker that took their index, and published by
// their ready flag.
struct Bank {
  std::vector<std::string> order;  // registration order
  std::map<std::string, Entry> entries;
  std::vector<sounds::Recipe> recipes;
  std::vector<std::shared_ptr<AudioClip>> clips;  // beside `recipes`
  std::atomic<size_t> next{0};
  std::atomic<size_t> made{0};
  std::atomic<bool> stop{false};
  std::atomic<bool> waitingForRadio{false};
  std::vector<std::atomic<bool>> taken;  // beside `recipes`: a worker has started it
  std::mutex redoMutex;
  std::vector<size_t> redo;  // sounds called off in the middle: made again first
  std::vector<std::thread> workers;
  Clock::time_point begin;
  std::atomic<float> seconds{0};
  bool prepared = false;
  size_t menuSounds = 0;   // the first ones in making order: what the menu plays
  size_t eagerSounds = 0;  // the ones made from the start; the radio's tracks after them wait to be asked for

  ~Bank() { Join(); }
  void Join() {
    stop = true;
    for (auto& t : workers) t.join();
    workers.clear();
    stop = false;
  }
};

std::unique_ptr<Bank>& Slot() {
  static std::unique_ptr<Bank> b = std::make_unique<Bank>();
  return b;
}
Bank& B() { return *Slot(); }

void Prepare(Bank& bank) {
  if (bank.prepared) return;
  bank.prepared = true;
  bank.begin = Clock::now();
  std::vector<sounds::Recipe> recipes;
  sounds::AddInterfaceSounds(recipes);
  const size_t interfaceSounds = recipes.size();
  sounds::AddCombatSounds(recipes);
  sounds::AddVehicleSounds(recipes);
  sounds::AddMusic(recipes);
  // The names keep the registration order; the making order puts what the menu
  // plays first: the interface sounds (a button's click, ready within
  // milliseconds), then the menu's own loop, then the rest, the radio tracks
  // (which only a level plays) last.
  for (const auto& r : recipes) {
    if (bank.entries.count(r.name)) {
      Log::Warning("sound '{}' is made twice; the first one is kept", r.name);
      continue;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = r.name;
    clip->readiness.set(false);
    bank.order.push_back(r.name);
    bank.entries[r.name] = {r.kind, clip};
  }
  auto make = [&bank](const sounds::Recipe& r) {
    const Entry& e = bank.entries.at(r.name);
    // The first recipe of a name makes its clip; a second one is never made.
    for (const auto& c : bank.clips)
      if (c == e.clip) return;
    bank.clips.push_back(std::const_pointer_cast<AudioClip>(e.clip));
    bank.recipes.push_back(r);
  };
  for (size_t i = 0; i < interfaceSounds; ++i) make(recipes[i]);
  for (const auto& r : recipes)
    if (r.name == "Menu Theme") make(r);
  bank.menuSounds = bank.recipes.size();
  for (size_t i = interfaceSounds; i < recipes.size(); ++i)
    if (recipes[i].kind != sounds::SoundKind::Music) make(recipes[i]);
  bank.eagerSounds = bank.recipes.size();
  for (size_t i = interfaceSounds; i < recipes.size(); ++i)
    if (recipes[i].kind == sounds::SoundKind::Music) make(recipes[i]);
  bank.taken = std::vector<std::atomic<bool>>(bank.recipes.size());
}

// Takes a sound called off earlier, else the next one below `until`, while
// not told to stop. A sound being made when the stop comes is called off (see
// synth::SetCallOffFlag) and left for a later start.
// Makes sound `i` and hands it out; false when called off in the middle.
bool MakeOne(Bank& bank, size_t i) {
  synth::Buffer made = bank.recipes[i].make();
  if (synth::CalledOff()) return false;
  AudioClip& clip = *bank.clips[i];
  std::move(made).MoveInto(clip);
  clip.readiness.set(true);
  if (++bank.made == bank.recipes.size()) {
    bank.seconds = std::chrono::duration<float>(Clock::now() - bank.begin).count();
    // The scratch buffers (patterns, filters: tens of megabytes) are free now;
    // hand their pages back rather than keep them for the whole run.
    malloc_trim(0);
  }
  return true;
}

void Work(Bank& bank, size_t until = SIZE_MAX) {
  const size_t n = bank.recipes.size();
  const size_t end = std::min(n, until);
  synth::SetCallOffFlag(&bank.stop);
  while (!bank.stop.load(std::memory_order_relaxed)) {
    size_t i = SIZE_MAX;
    {
      std::lock_guard<std::mutex> lock(bank.redoMutex);
      if (!bank.redo.empty() && bank.redo.back() < end) {
        i = bank.redo.back();
        bank.redo.pop_back();
      }
    }
    if (i == SIZE_MAX) {
      i = bank.next.load();
      do {
        if (i >= end) {
          synth::SetCallOffFlag(nullptr);
          return;
        }
      } while (!bank.next.compare_exchange_weak(i, i + 1));
      if (bank.taken[i].exchange(true)) continue;  // a radio track already made on demand
    }
    if (!MakeOne(bank, i)) {
      // Left for a later start, made first then.
      std::lock_guard<std::mutex> lock(bank.redoMutex);
      bank.redo.push_back(i);
      break;
    }
  }
  synth::SetCallOffFlag(nullptr);
}

// The background worker once every other sound is made: each radio track is
// made when a source first plays it (a few seconds of work, in which the radio
// holds at the track's start), so a run keeps only the tracks it played.
void MakeOnDemand(Bank& bank) {
  synth::SetCallOffFlag(&bank.stop);
  const size_t n = bank.recipes.size();
  while (!bank.stop.load(std::memory_order_relaxed) && bank.made.load() < n) {
    bool madeOne = false;
    for (size_t i = bank.eagerSounds; i < n && !bank.stop.load(std::memory_order_relaxed); ++i) {
      if (!bank.clips[i]->wanted.get() || bank.taken[i].exchange(true)) continue;
      bank.waitingForRadio = false;
      if (!MakeOne(bank, i)) {
        bank.taken[i] = false;  // called off: asked for again, made again
        break;
      }
      madeOne = true;
    }
    if (!madeOne) {
      bank.waitingForRadio = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  bank.waitingForRadio = false;
  synth::SetCallOffFlag(nullptr);
}

// The background worker yields to the main thread: a frame never waits on a sound.
void LowerThisThreadsPriority() {
#ifdef __linux__
  // A nicer thread: it runs mostly on what the main thread, the GL driver's
  // threads and the display leave of the cores, yet never starves on a busy
  // machine (the menu's music must come). On Linux the nice value belongs to
  // the thread alone.
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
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

void StartMakingSounds() {
  Bank& bank = B();
  Prepare(bank);
  if (!bank.workers.empty() || bank.made == bank.recipes.size()) return;
  // One worker below the main thread's priority: one sound's scratch buffers at
  // a time keep the run's peak memory down while a scene is built beside it.
  bank.workers.emplace_back([&bank] {
    LowerThisThreadsPriority();
    Work(bank, bank.eagerSounds);
    MakeOnDemand(bank);
  });
}

void HurryMenuSounds() {
  Bank& bank = B();
  if (bank.workers.empty() || bank.next.load() >= bank.menuSounds) return;
  // A busy machine leaves the low-priority worker little time: a helper at the
  // main thread's priority makes what the menu still waits for, then ends.
  bank.workers.emplace_back([&bank] { Work(bank, bank.menuSounds); });
}

void StopMakingSounds() { B().Join(); }

void RegisterSounds() {
  Bank& bank = B();
  if (bank.made == bank.recipes.size() && bank.prepared) return;
  Prepare(bank);
  // A few workers side by side (the recipes share nothing: each has its own
  // noise generator), this thread among them.
  std::vector<std::thread> pool;
  unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  if (bank.workers.empty())
    for (unsigned w = 1; w < workers; ++w) pool.emplace_back([&bank] { Work(bank); });
  Work(bank);
  for (auto& t : pool) t.join();
  // Background workers may still be finishing their last sound.
  for (auto& t : bank.workers) t.join();
  bank.workers.clear();
  Log::Info("sounds: {} made in {:.0f} ms", bank.order.size(), bank.seconds.load() * 1000);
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
bool SoundBank::allMade() { return B().prepared && B().made == B().recipes.size(); }
int SoundBank::workersRunning() { return int(B().workers.size()); }
bool SoundBank::waitingForRadio() { return B().waitingForRadio; }
void SoundBank::Clear() { Slot() = std::make_unique<Bank>(); }

}  // namespace sc::content
