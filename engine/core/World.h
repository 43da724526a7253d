#pragma once
// Engine internals shared by the core's .cpp files. Not for game code.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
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

struct PendingDestroy {
  SceneObject* object = nullptr;
  Component* component = nullptr;
  std::shared_ptr<LifeToken> token;
  double at = 0;
};

class World {
 public:
  static World& Get();

  std::vector<Component*> comps;  // awoken components, update order
  std::vector<Component*> startQueue;
  std::vector<std::unique_ptr<RunningTask>> tasks;
  std::vector<DelayedCall> invokes;
  std::vector<PendingDestroy> destroys;
  std::vector<std::unique_ptr<SceneObject>> graveyard;
  std::vector<std::unique_ptr<Component>> componentGraveyard;
  std::unique_ptr<Scene> persistent;
  std::unique_ptr<Scene> active;
  std::vector<std::unique_ptr<Scene>> additive;
  std::vector<std::unique_ptr<Scene>> retiredScenes;
  std::function<void()> render;
  std::vector<std::function<void()>> endFrameHooks;
  TaskId nextId = 1;
  double fixedAccumulator = 0;
  bool paused = false;
  bool compactComps = false;

  void Register(Component* c);
  void Unregister(Component* c);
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
  // Activation callbacks for one object (Awake/OnEnable of its components).
  static void ActivateComponents(SceneObject& o);
  static void DeactivateComponents(SceneObject& o);
  static void DestroyObjectNow(SceneObject* o);
  static void DestroyComponentNow(Component* c);
  static void ResumeOne(RunningTask& t);
};

}  // namespace sc
