#pragma once
// Engine internals shared by the core's .cpp files. Not for game code.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/ScratchList.h"
#include "engine/core/Task.h"

namespace sc {

struct RunningTask {
  TaskId id = 0;
  Component* owner = nullptr;
  Task::Handle root;
  TaskState state;
  bool dead = false;
  bool running = false;
};

struct DelayedCall {
  TaskId id = 0;
  Component* owner = nullptr;
  std::shared_ptr<LifeToken> token;
  double at = 0;
  float rate = -1;  // < 0: once
  std::function<void()> fn;
  bool dead = false;
};

// One of the engine's update lists. Leavers leave a null slot; the list is
// compacted, and awake order restored after a re-enabled component was appended,
// between frames only (never while a phase walks it).
struct UpdateList {
  std::vector<Component*> items;
  bool holes = false;
  bool unsorted = false;
  uint64_t lastSeq = 0;
};

struct PendingDestroy {
  SceneObject* object = nullptr;
  Component* component = nullptr;
  std::shared_ptr<LifeToken> token;
  double at = 0;
  bool done = false;
};

class World {
 public:
  static World& Get();

  // Every awoken, undestroyed component (application pause and quit reach them
  // all); destroyed ones leave a null slot, compacted once half the list is holes.
  std::vector<Component*> comps;
  size_t compHoles = 0;
  // The update lists (FixedUpdate, Update, LateUpdate): components whose OnEnable
  // was delivered (and OnDisable not since), in awake order. Kept as components
  // change state, so a frame walks only what is active; a component whose class
  // has no such callback leaves that list the first time the empty one runs.
  UpdateList lists[kCallbackLists];
  uint64_t nextSeq = 1;
  std::vector<Component*> startQueue;
  std::vector<Component*> startBatch;  // the queue RunStarts is working through
  std::vector<std::unique_ptr<RunningTask>> tasks;
  std::vector<std::unique_ptr<RunningTask>> spareTasks;  // records of ended sequences, reused
  std::vector<DelayedCall> invokes;
  std::vector<PendingDestroy> destroys;
  std::vector<std::unique_ptr<SceneObject>> graveyard;
  std::vector<std::unique_ptr<Component>> componentGraveyard;
  // Destroy lists: the sweep visits only these.
  std::vector<Scene*> scenesToCompact;
  std::vector<SceneObject*> objectsLosingComponents;
  // Live scenes, rebuilt only when a scene comes or goes.
  std::vector<Scene*> live;
  std::vector<Scene*> liveActiveFirst;
  std::unique_ptr<Scene> persistent;
  std::unique_ptr<Scene> active;
  std::vector<std::unique_ptr<Scene>> additive;
  std::vector<std::unique_ptr<Scene>> retiredScenes;
  std::function<void()> render;
  std::vector<std::function<void()>> endFrameHooks;
  TaskId nextId = 1;
  double fixedAccumulator = 0;
  bool paused = false;

  void Register(Component* c);
  void Unregister(Component* c);
  // OnEnable delivered / withdrawn: joins or leaves the update list.
  void EnterUpdates(Component* c);
  void LeaveUpdates(Component* c);
  void RefreshLiveScenes();
  void QueueStart(Component* c);
  void RunStarts();
  TaskId StartTask(Component* owner, Task task);
  void StopTask(TaskId id);
  void StopTasksOf(Component* owner);
  void RunTasks(bool endOfFrame);
  void CancelInvokesOf(Component* owner);
  void RunInvokes();
  void ProcessDestroys();
  void Sweep();
  // Compacts the update lists and restores awake order (never while a phase walks them).
  void TidyUpdates();
  // The base class's empty callback ran: the component leaves that list for good.
  void DropFromList(Component* c, int list);
  // Activation callbacks for one object (Awake/OnEnable of its components).
  static void ActivateComponents(SceneObject& o);
  static void DeactivateComponents(SceneObject& o);
  static void DestroyObjectNow(SceneObject* o);
  static void DestroyComponentNow(Component* c);
  static void ResumeOne(RunningTask& t);
};

}  // namespace sc
