/*
 * Turns registered builders into scenes and hands the finished ones to the Engine. LoadSceneAsync
 * queues a load through Begin, and EndOfFrame advances the load at the front by one step per call;
 * LoadSceneNow runs the same steps in a single loop outside the queue. Both routes open the
 * scene's build scope before the builder is called and close it in Activate. While a step runs,
 * gBuilding names the scene being built.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace sc {
namespace {
struct Entry {
  std::string name;
  int index;
  SceneBuilder builder;
};
struct PendingLoad {
  // Declared before build so that it is destroyed after it: the suspended builder was given a
  // reference to this scene.
  std::unique_ptr<Scene> scene;
  std::unique_ptr<SceneBuild> build;
  std::shared_ptr<AsyncOperation> op;
  bool additive = false;
  bool started = false;
};
std::vector<Entry>& Registry() {
  static std::vector<Entry> r;
  return r;
}
Scene* gBuilding = nullptr;

// Runs one builder step with its scene as the target of parentless spawns.
bool StepBuild(PendingLoad& l) {
  // Saved and restored rather than reset to null, so a LoadSceneNow called from inside a builder
  // step gives the outer scene back afterwards.
  Scene* outer = gBuilding;
  gBuilding = l.scene.get();
  bool more = l.build->Step();
  gBuilding = outer;
  return more;
}

std::vector<PendingLoad>& Loads() {
  static std::vector<PendingLoad> l;
  return l;
}
// The result points into the registry vector, so it is good only until the registry next changes.
const Entry* ByName(const std::string& n) {
  for (auto& e : Registry())
    if (e.name == n) return &e;
  return nullptr;
}
const Entry* ByIndex(int i) {
  for (auto& e : Registry())
    if (e.index == i) return &e;
  return nullptr;
}

std::shared_ptr<AsyncOperation> Begin(const Entry* e, const std::string& what, bool additive) {
  auto op = std::make_shared<AsyncOperation>();
  // The operation comes back already finished, so a caller polling isDone does not wait forever.
  if (!e) {
    Log::Error("scene '{}' is not registered; load ignored", what);
    op->isDone = true;
    op->progress = 1;
    return op;
  }
  // The same load already in flight (a second tap on a button that loads) is
  // that load: building the scene twice would only flash it and reset it.
  for (auto& pending : Loads())
    if (pending.scene->name() == e->name && pending.additive == additive) return pending.op;
  PendingLoad l;
  l.scene = std::make_unique<Scene>(e->name, e->index);
  // This scope stays open across frames, so objects made in any step keep their callbacks waiting
  // until Activate.
  l.scene->BeginBuild();
  // The coroutine starts suspended: its body first runs in StepBuild, when gBuilding is already
  // set.
  l.build = std::make_unique<SceneBuild>(e->builder(*l.scene));
  l.op = op;
  l.additive = additive;
  Loads().push_back(std::move(l));
  return op;
}

void Activate(PendingLoad& l) {
  // The scene is not live yet, so this only clears the pending marks and runs no callbacks.
  l.scene->EndBuild();
  Log::Info("scene '{}' loaded", l.scene->name());
  if (l.additive)
    Engine::AddScene(std::move(l.scene));
  else
    Engine::SwapActiveScene(std::move(l.scene));
  // Set after the hand-over, so whoever sees isDone finds the scene already passed to the Engine.
  l.op->progress = 1;
  l.op->isDone = true;
}
}  // namespace

// Swallowing the exception lets the coroutine reach its final suspend. Step then returns false,
// and the scene is activated with whatever was built up to the throw.
void SceneBuild::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("scene build failed: {}", e.what());
  }
}

void SceneManager::Register(const std::string& name, int buildIndex, SceneBuilder builder) {
  // The first entry that shares either the name or the index is overwritten in place.
  for (auto& e : Registry())
    if (e.name == name || e.index == buildIndex) {
      e = {name, buildIndex, std::move(builder)};
      return;
    }
  Registry().push_back({name, buildIndex, std::move(builder)});
}

bool SceneManager::Has(const std::string& name) { return ByName(name) != nullptr; }
bool SceneManager::Has(int i) { return ByIndex(i) != nullptr; }
std::string SceneManager::NameOf(int i) {
  auto* e = ByIndex(i);
  return e ? e->name : std::string();
}
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Registry().size()); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, bool additive) {
  return Begin(ByName(name), name, additive);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index, bool additive) {
  return Begin(ByIndex(index), std::to_string(index), additive);
}

static bool LoadNow(const Entry* e, const std::string& what) {
  if (!e) {
    Log::Error("scene '{}' is not registered", what);
    return false;
  }
  // additive stays false, so the scene replaces the active one. Loads already queued are left as
  // they are.
  PendingLoad l;
  l.scene = std::make_unique<Scene>(e->name, e->index);
  l.scene->BeginBuild();
  l.build = std::make_unique<SceneBuild>(e->builder(*l.scene));
  l.op = std::make_shared<AsyncOperation>();
  while (StepBuild(l)) {
  }
  Activate(l);
  return true;
}

bool SceneManager::LoadSceneNow(const std::string& name) { return LoadNow(ByName(name), name); }
bool SceneManager::LoadSceneNow(int index) { return LoadNow(ByIndex(index), std::to_string(index)); }

Scene& SceneManager::GetActiveScene() { return Engine::ActiveScene(); }
Scene* SceneManager::sceneBeingBuilt() { return gBuilding; }
bool SceneManager::loading() { return !Loads().empty(); }

void SceneManager::EndOfFrame() {
  // One builder step per frame keeps headless runs repeatable; loads run one at a
  // time, in the order they were asked for.
  auto& loads = Loads();
  if (loads.empty()) return;
  PendingLoad& l = loads.front();
  if (StepBuild(l)) {
    // Clamped and scaled so that building never reports above 0.9: a builder yielding 0.5 shows as
    // 0.45.
    l.op->progress = 0.9f * std::min(1.0f, std::max(0.0f, l.build->progress()));
    return;
  }
  l.op->progress = 0.9f;
  // Taken off the queue first because Activate moves the scene pointer away, while Begin reads the
  // scene of the loads it finds queued.
  PendingLoad done = std::move(l);
  loads.erase(loads.begin());
  Activate(done);
}

// Unfinished scenes are dropped without activation, and their operations keep isDone false.
void SceneManager::ResetLoads() { Loads().clear(); }
void SceneManager::ClearRegistry() { Registry().clear(); }

}  // namespace sc
