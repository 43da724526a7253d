/*
 * Runs the frame loop and the life of components, tasks, delayed calls and scenes, with one World
 * holding the state. Engine::Frame goes through starts, fixed steps, updates, tasks, delayed
 * calls, late updates, rendering, end-of-frame tasks and queued destroys, then sweeps. Callbacks
 * may change the lists being walked, so the loops go by index, leaving a list nulls a slot, and
 * stopping or cancelling just sets a flag. Destruction has two stages: the callbacks run and
 * objects are marked dead first, and Sweep releases their memory after the phases are over.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

namespace sc {

World& World::Get() {
  static World w;
  return w;
}

void World::Register(Component* c) {
  c->slot_ = comps.size();
  c->seq_ = nextSeq++;
  comps.push_back(c);
}

// The slot is nulled rather than erased, so the indices of the others hold. A component that did
// not awake has slot_ -1 and fails the range test.
void World::Unregister(Component* c) {
  if (c->slot_ < comps.size() && comps[c->slot_] == c) {
    comps[c->slot_] = nullptr;
    ++compHoles;
  }
  c->slot_ = static_cast<size_t>(-1);
  LeaveUpdates(c);
}

void World::EnterUpdates(Component* c) {
  for (int k = 0; k < kCallbackLists; ++k) {
    if (c->listDropped_[k]) continue;
    UpdateList& l = lists[k];
    size_t& slot = c->listSlot_[k];
    if (slot < l.items.size() && l.items[slot] == c) continue;
    slot = l.items.size();
    // Awake order is the calling order. With seq 1, 2, 3 listed, 1 leaving and coming back lands
    // behind 3; being below lastSeq it marks the list, and TidyUpdates sorts it to the front
    // again.
    if (c->seq_ < l.lastSeq) l.unsorted = true;
    l.lastSeq = std::max(l.lastSeq, c->seq_);
    l.items.push_back(c);
  }
}

static void LeaveList(UpdateList& l, Component* c, size_t& slot) {
  if (slot < l.items.size() && l.items[slot] == c) {
    l.items[slot] = nullptr;
    l.holes = true;
  }
  slot = kNoSlot;
}

void World::LeaveUpdates(Component* c) {
  for (int k = 0; k < kCallbackLists; ++k) LeaveList(lists[k], c, c->listSlot_[k]);
}

void World::DropFromList(Component* c, int list) {
  // Kept per component, so EnterUpdates skips this list when the component is enabled again.
  c->listDropped_[list] = true;
  LeaveList(lists[list], c, c->listSlot_[list]);
}

// Must follow a change to persistent, active or additive, since both lists hold raw pointers.
// Phases walk the persistent scene first; lookups try the active scene first.
void World::RefreshLiveScenes() {
  live.clear();
  liveActiveFirst.clear();
  if (persistent) live.push_back(persistent.get());
  if (active) live.push_back(active.get());
  for (auto& s : additive) live.push_back(s.get());
  if (active) liveActiveFirst.push_back(active.get());
  for (auto& s : additive) liveActiveFirst.push_back(s.get());
  if (persistent) liveActiveFirst.push_back(persistent.get());
}

void World::QueueStart(Component* c) {
  if (c->startQueued_ || c->started_) return;
  c->startQueued_ = true;
  startQueue.push_back(c);
}

void World::RunStarts() {
  // Components queued during this pass start next frame. The two lists trade
  // places, keeping their memory.
  std::vector<Component*>& batch = startBatch;
  batch.swap(startQueue);
  startQueue.clear();
  for (size_t i = 0; i < batch.size(); ++i) {
    Component* c = batch[i];
    // Null entries come from DestroyComponentNow. One destroyed during this pass is still in
    // memory, because Sweep runs later in the frame, and shows through destroyed_.
    if (!c || c->destroyed_) continue;
    c->startQueued_ = false;
    // A component disabled while it waited is skipped with startQueued_ cleared, so enabling it
    // again queues it anew.
    if (!c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
  batch.clear();
}

void World::ActivateComponents(SceneObject& o) {
  auto& w = Get();
  Ref<SceneObject> guard(&o);
  for (size_t i = 0; i < o.components_.size(); ++i) {
    // Awake and OnEnable may destroy or deactivate the object, so this is tested again for each
    // component. The size is read afresh too, which lets components added meanwhile take part.
    if (!guard || !o.activeInHierarchy()) return;
    Component* c = o.components_[i].get();
    if (c->destroyed_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      w.Register(c);
      c->Awake();
      if (!guard || !o.activeInHierarchy() || c->destroyed_) continue;
    }
    // Awake may have switched the component off and on, delivering OnEnable already;
    // enabledCalled_ prevents a second one.
    if (c->enabled_ && !c->enabledCalled_) {
      c->enabledCalled_ = true;
      w.EnterUpdates(c);
      c->OnEnable();
      if (!c->started_) w.QueueStart(c);
    }
  }
}

void World::DeactivateComponents(SceneObject& o) {
  auto& w = Get();
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    w.StopTasksOf(c);
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      w.LeaveUpdates(c);
      c->OnDisable();
    }
  }
}

void World::DestroyComponentNow(Component* c) {
  if (!c || c->destroyed_) return;
  auto& w = Get();
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    w.LeaveUpdates(c);
    c->OnDisable();
  }
  // Comes after OnDisable, so tasks and delayed calls which that callback started are dropped as
  // well.
  w.StopTasksOf(c);
  w.CancelInvokesOf(c);
  // A component waiting for its first frame leaves the start queue: its memory
  // goes at the end of this frame, before the queue runs again.
  if (c->startQueued_) {
    std::replace(w.startQueue.begin(), w.startQueue.end(), c, static_cast<Component*>(nullptr));
    c->startQueued_ = false;
  }
  if (c->awoken_) c->OnDestroy();
  c->destroyed_ = true;
  c->MarkDead();
  w.Unregister(c);
  // A component removed from a living object is released by the sweep; one of a
  // destroyed object goes with its object.
  SceneObject* o = c->object_;
  if (o && !o->destroyed_ && !o->releaseQueued_) {
    o->releaseQueued_ = true;
    w.objectsLosingComponents.push_back(o);
  }
}

static void CollectSubtree(SceneObject& o, std::vector<SceneObject*>& out) {
  out.push_back(&o);
  for (auto* ch : o.transform().children()) CollectSubtree(ch->object(), out);
}

void World::DestroyObjectNow(SceneObject* o) {
  if (!o || o->destroyed_) return;
  auto& w = Get();
  ScratchList<SceneObject*> list;
  CollectSubtree(*o, *list);
  // Disable everything first, then destroy, children after their parent.
  for (auto* x : *list)
    for (size_t i = 0; i < x->components_.size(); ++i) {
      Component* c = x->components_[i].get();
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        w.LeaveUpdates(c);
        c->OnDisable();
      }
    }
  for (auto* x : *list) {
    // The whole subtree is marked before the OnDestroy calls, so a callback that destroys one of
    // these objects again returns at once, and DestroyComponentNow does not queue them for
    // component release.
    x->destroyed_ = true;
    Scene& s = *x->scene_;
    s.compactFrom_ = std::min(s.compactFrom_, x->index_);
    s.rootsStale_ = true;
    if (!s.compactQueued_) {
      s.compactQueued_ = true;
      w.scenesToCompact.push_back(&s);
    }
  }
  for (auto* x : *list)
    for (size_t i = 0; i < x->components_.size(); ++i) DestroyComponentNow(x->components_[i].get());
  o->transform().DetachFromParent();
  for (auto* x : *list) x->MarkDead();
}

TaskId World::StartTask(Component* owner, Task task) {
  if (task.Done()) return 0;
  std::unique_ptr<RunningTask> rt;
  if (spareTasks.empty()) {
    rt = std::make_unique<RunningTask>();
  } else {
    rt = std::move(spareTasks.back());
    spareTasks.pop_back();
    *rt = RunningTask{};
  }
  rt->id = nextId++;
  rt->owner = owner;
  rt->root = task.Release();
  rt->root.promise().state = &rt->state;
  rt->state.leaf = rt->root;
  // The task may start others while it runs and make the vector grow; the record itself stays at
  // its heap address.
  RunningTask* raw = rt.get();
  tasks.push_back(std::move(rt));
  ResumeOne(*raw);
  return raw->id;
}

// While running is set, RunTasks neither resumes the task nor destroys its frame, so a task may
// stop itself or its owner's tasks in mid-execution; the dead flag takes effect once control has
// returned.
void World::ResumeOne(RunningTask& t) {
  t.running = true;
  t.state.wait = WaitKind::None;
  auto leaf = t.state.leaf;
  leaf.resume();
  t.running = false;
  if (t.root.done()) t.dead = true;
}

void World::StopTask(TaskId id) {
  for (auto& t : tasks)
    if (t->id == id) t->dead = true;
}

void World::StopTasksOf(Component* owner) {
  for (auto& t : tasks)
    if (t->owner == owner) t->dead = true;
}

// Runs twice a frame: after Update for waits on frames, time and predicates, and after rendering
// for end-of-frame waits. Tasks started during the pass are appended and visited too, yet a
// NextFrame wait recorded at frame 10 is not due before frame 11.
void World::RunTasks(bool endOfFrame) {
  long frame = Time::frameCount();
  for (size_t i = 0; i < tasks.size(); ++i) {
    RunningTask& t = *tasks[i];
    if (t.dead || t.running) continue;
    bool due = false;
    switch (t.state.wait) {
      case WaitKind::EndOfFrame:
        due = endOfFrame;
        break;
      case WaitKind::NextFrame:
        due = !endOfFrame && frame > t.state.frame;
        break;
      case WaitKind::Scaled:
        due = !endOfFrame && Time::time() >= t.state.until - 1e-6;
        break;
      case WaitKind::Realtime:
        due = !endOfFrame && Time::realtimeSinceStartup() >= t.state.until - 1e-6;
        break;
      case WaitKind::Until:
        due = !endOfFrame && (!t.state.predicate || t.state.predicate());
        break;
      case WaitKind::None:
        due = !endOfFrame;
        break;
    }
    // The predicate may itself have stopped the task, hence the second look at dead.
    if (due && !t.dead) ResumeOne(*tasks[i]);
  }
  // Drop finished and stopped sequences (never one that is still executing); their
  // records are kept for the next sequences.
  size_t kept = 0;
  // Compacts in order: with A, a dead B and C, the record of B goes to spareTasks, C moves to
  // index 1 and kept ends at 2. The coroutine frame is destroyed by hand, and clearing the
  // predicate frees its captures now.
  for (size_t i = 0; i < tasks.size(); ++i) {
    if (tasks[i]->dead && !tasks[i]->running) {
      tasks[i]->root.destroy();
      tasks[i]->state.predicate = nullptr;
      spareTasks.push_back(std::move(tasks[i]));
    } else if (kept != i) {
      tasks[kept++] = std::move(tasks[i]);
    } else {
      ++kept;
    }
  }
  tasks.resize(kept);
}

void World::CancelInvokesOf(Component* owner) {
  for (auto& d : invokes)
    if (d.owner == owner) d.dead = true;
}

void World::RunInvokes() {
  double now = Time::time();
  for (size_t i = 0; i < invokes.size(); ++i) {
    if (invokes[i].dead || !invokes[i].token->alive || invokes[i].at > now + 1e-6) continue;
    // The call is moved out, not copied (a copy of a capturing call allocates):
    // the list may grow under it. A repeating call goes back unless cancelled.
    auto fn = std::move(invokes[i].fn);
    bool repeats = invokes[i].rate >= 0;
    // The next time counts from the planned one, not from now: due at 1.0 with rate 0.5 and run at
    // 1.2, the call is next due at 1.5. A call that is far behind catches up by one run a frame.
    // The 0.001 floor keeps a rate of 0 advancing.
    if (repeats)
      invokes[i].at += std::max(invokes[i].rate, 0.001f);
    else
      invokes[i].dead = true;
    fn();
    if (repeats && !invokes[i].dead) invokes[i].fn = std::move(fn);
  }
  invokes.erase(std::remove_if(invokes.begin(), invokes.end(), [](auto& d) { return d.dead || !d.token->alive; }),
                invokes.end());
}

void World::ProcessDestroys() {
  double now = Time::time();
  for (size_t i = 0; i < destroys.size(); ++i) {
    if (destroys[i].done || destroys[i].at > now + 1e-6 || !destroys[i].token->alive) continue;
    // Marked and copied out before the call, because OnDestroy may queue further destroys and move
    // the vector's storage. Those appended entries are reached in this same loop if already due.
    destroys[i].done = true;
    SceneObject* object = destroys[i].object;
    Component* component = destroys[i].component;
    if (object)
      DestroyObjectNow(object);
    else
      DestroyComponentNow(component);
  }
  destroys.erase(std::remove_if(destroys.begin(), destroys.end(), [](auto& d) { return d.done || !d.token->alive; }),
                 destroys.end());
}

void World::Sweep() {
  // Only what was destroyed this frame is visited. Everything named in the lists
  // is still in memory here: objects and scenes are released below.
  for (size_t i = 0; i < objectsLosingComponents.size(); ++i) {
    SceneObject* o = objectsLosingComponents[i];
    if (!o->destroyed_) o->ReleaseDestroyedComponents(componentGraveyard);
  }
  objectsLosingComponents.clear();
  for (size_t i = 0; i < scenesToCompact.size(); ++i) scenesToCompact[i]->RemoveDestroyed();
  scenesToCompact.clear();
  graveyard.clear();
  componentGraveyard.clear();
  retiredScenes.clear();
  // Holes are squeezed out once they make up half the list, 50 of 100 slots, which spreads the
  // cost of rewriting slot_.
  if (compHoles > 0 && compHoles * 2 >= comps.size()) {
    comps.erase(std::remove(comps.begin(), comps.end(), nullptr), comps.end());
    for (size_t i = 0; i < comps.size(); ++i) comps[i]->slot_ = i;
    compHoles = 0;
  }
  TidyUpdates();
}

void World::TidyUpdates() {
  for (int k = 0; k < kCallbackLists; ++k) {
    UpdateList& l = lists[k];
    if (!l.holes && !l.unsorted) continue;
    auto& v = l.items;
    // Nulls must go before the sort, whose comparison dereferences both pointers. Afterwards the
    // stored indices are rewritten, as LeaveList finds a component by them.
    v.erase(std::remove(v.begin(), v.end(), nullptr), v.end());
    if (l.unsorted) std::sort(v.begin(), v.end(), [](Component* a, Component* b) { return a->seq_ < b->seq_; });
    for (size_t i = 0; i < v.size(); ++i) v[i]->listSlot_[k] = i;
    l.lastSeq = v.empty() ? 0 : v.back()->seq_;
    l.holes = l.unsorted = false;
  }
}

// ---------------------------------------------------------------------------

void Engine::Reset() {
  Shutdown();
  auto& w = World::Get();
  w.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  w.persistent->MakeLive();
  w.active = std::make_unique<Scene>("Untitled", -1);
  w.active->MakeLive();
  w.RefreshLiveScenes();
  Time::Reset();
}

void Engine::Shutdown() {
  auto& w = World::Get();
  w.RefreshLiveScenes();
  std::vector<Scene*> scenes = w.live;
  // All scenes are flagged before the first object goes, so OnDestroy in one scene finds the
  // others unloading as well.
  for (auto* s : scenes) s->unloading_ = true;
  for (auto* s : scenes) {
    std::vector<SceneObject*> roots = s->Roots();
    for (auto* r : roots) World::DestroyObjectNow(r);
  }
  // Must run while the scenes exist: scenesToCompact points at them.
  w.Sweep();
  for (auto& t : w.tasks) t->root.destroy();
  w.tasks.clear();
  w.invokes.clear();
  w.destroys.clear();
  w.startQueue.clear();
  w.startBatch.clear();
  w.comps.clear();
  w.compHoles = 0;
  for (auto& l : w.lists) l = UpdateList{};
  w.additive.clear();
  w.active.reset();
  w.persistent.reset();
  w.retiredScenes.clear();
  w.scenesToCompact.clear();
  w.objectsLosingComponents.clear();
  w.graveyard.clear();
  w.componentGraveyard.clear();
  w.RefreshLiveScenes();
  w.render = nullptr;
  w.endFrameHooks.clear();
  w.fixedAccumulator = 0;
  w.paused = false;
  SceneManager::ResetLoads();
}

void Engine::Frame(float realDt) {
  auto& w = World::Get();
  if (!w.active) Reset();
  // Changes made between frames (tests, the scene manager) are tidied before any
  // phase walks the list.
  w.TidyUpdates();
  Time::BeginFrame(realDt);
  w.RunStarts();

  w.fixedAccumulator += Time::deltaTime();
  const float fixed = Time::fixedDeltaTime();
  // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over. The tolerance
  // stops rounding from delaying a step by a frame.
  while (w.fixedAccumulator >= fixed - 1e-6) {
    w.fixedAccumulator -= fixed;
    Time::BeginFixedStep();
    auto& fixedList = w.lists[kFixedList].items;
    for (size_t i = 0, n = fixedList.size(); i < n; ++i)
      if (Component* c = fixedList[i]; c && c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
    for (Scene* s : LiveScenes())
      for (SceneSystem* sys : s->systems()) sys->FixedStep(fixed);
    Time::EndFixedStep();
  }

  auto& updateList = w.lists[kUpdateList].items;
  // The count is taken up front, so components enabled during the phase wait for the next frame;
  // ones that leave show up as null.
  for (size_t i = 0, n = updateList.size(); i < n; ++i)
    if (Component* c = updateList[i]; c && c->started_ && c->isActiveAndEnabled()) c->Update();
  w.RunTasks(false);
  w.RunInvokes();
  auto& lateList = w.lists[kLateList].items;
  for (size_t i = 0, n = lateList.size(); i < n; ++i)
    if (Component* c = lateList[i]; c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
  for (Scene* s : LiveScenes())
    for (SceneSystem* sys : s->systems()) sys->LateUpdate();

  if (w.render) w.render();

  w.RunTasks(true);
  // A Destroy call made earlier in the frame takes effect here, after rendering.
  w.ProcessDestroys();
  for (Scene* s : LiveScenes())
    for (SceneSystem* sys : s->systems()) sys->EndFrame();
  SceneManager::EndOfFrame();
  w.Sweep();
  for (auto& h : w.endFrameHooks) h();
}

void Engine::SetRenderCallback(std::function<void()> cb) { World::Get().render = std::move(cb); }
void Engine::AddEndFrameHook(std::function<void()> fn) { World::Get().endFrameHooks.push_back(std::move(fn)); }

Scene& Engine::ActiveScene() {
  if (!World::Get().active) Reset();
  return *World::Get().active;
}

Scene& Engine::PersistentScene() {
  if (!World::Get().persistent) Reset();
  return *World::Get().persistent;
}

const std::vector<Scene*>& Engine::LiveScenes() { return World::Get().live; }

const std::vector<Scene*>& Engine::LiveScenesActiveFirst() { return World::Get().liveActiveFirst; }

void Engine::SwapActiveScene(std::unique_ptr<Scene> next) {
  auto& w = World::Get();
  // The scene object outlives its contents until Sweep, since scenesToCompact and callbacks still
  // on the stack may point at it.
  auto retire = [&](std::unique_ptr<Scene>& s) {
    if (!s) return;
    s->unloading_ = true;
    std::vector<SceneObject*> roots = s->Roots();
    for (auto* r : roots) World::DestroyObjectNow(r);
    s->RemoveDestroyed();
    w.retiredScenes.push_back(std::move(s));
  };
  retire(w.active);
  for (auto& s : w.additive) retire(s);
  w.additive.clear();
  w.active = std::move(next);
  // The lists are refreshed before MakeLive, so code run by it finds the new scene through Find
  // and LiveScenes.
  w.RefreshLiveScenes();
  w.active->MakeLive();
}

void Engine::AddScene(std::unique_ptr<Scene> additive) {
  auto& w = World::Get();
  w.additive.push_back(std::move(additive));
  w.RefreshLiveScenes();
  w.additive.back()->MakeLive();
}

SceneObject* Engine::Find(std::string_view path) {
  for (Scene* s : LiveScenesActiveFirst())
    if (auto* o = s->Find(path)) return o;
  return nullptr;
}

SceneObject* Engine::FindWithTag(std::string_view tag) {
  for (Scene* s : LiveScenesActiveFirst())
    if (auto* o = s->FindWithTag(tag)) return o;
  return nullptr;
}

std::vector<SceneObject*> Engine::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<SceneObject*> out;
  FindGameObjectsWithTag(std::string_view(tag), out);
  return out;
}

void Engine::FindGameObjectsWithTag(std::string_view tag, std::vector<SceneObject*>& out) {
  out.clear();
  for (Scene* s : LiveScenesActiveFirst()) s->FindGameObjectsWithTag(tag, out);
}

void Engine::SendApplicationPause(bool paused) {
  auto& w = World::Get();
  if (w.paused == paused) return;
  w.paused = paused;
  for (size_t i = 0, n = w.comps.size(); i < n; ++i)
    if (Component* c = w.comps[i]; c && !c->destroyed_) c->OnApplicationPause(paused);
  // A paused game may be ended without warning (put to the background, killed):
  // the store file is made whole now, with what the pause callbacks just set.
  if (paused) Prefs::Checkpoint();
}

void Engine::SendApplicationQuit() {
  auto& w = World::Get();
  for (size_t i = 0, n = w.comps.size(); i < n; ++i)
    if (Component* c = w.comps[i]; c && !c->destroyed_) c->OnApplicationQuit();
}

bool Engine::paused() { return World::Get().paused; }

void Destroy(SceneObject* obj, float delay) {
  if (!obj || !obj->IsAlive()) return;
  // The token lets ProcessDestroys skip a target that died earlier without touching its freed
  // memory. The delay runs on scaled time.
  World::Get().destroys.push_back({obj, nullptr, obj->lifeToken(), Time::time() + delay});
}

void Destroy(Component* c, float delay) {
  if (!c || !c->IsAlive()) return;
  World::Get().destroys.push_back({nullptr, c, c->lifeToken(), Time::time() + delay});
}

// Callbacks run before this returns; the memory still waits for Sweep.
void DestroyImmediate(SceneObject* obj) { World::DestroyObjectNow(obj); }

void DontDestroyOnLoad(SceneObject* obj) {
  if (!obj || !obj->IsAlive()) return;
  // The whole tree moves even when obj is a child, so parent links do not cross scenes. It is
  // listed before the first object changes hands.
  SceneObject* root = &obj->transform().root().object();
  Scene& from = root->scene();
  Scene& to = Engine::PersistentScene();
  if (&from == &to) return;
  std::vector<SceneObject*> list;
  CollectSubtree(*root, list);
  for (auto* o : list)
    if (auto owned = from.Release(o)) to.Adopt(std::move(owned));
}

}  // namespace sc
