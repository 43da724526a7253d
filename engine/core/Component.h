#pragma once
// Components live on scene objects and receive the engine's callbacks in the order
// written in docs/frame-order.md. Every component can be enabled or disabled on
// its own; a disabled one gets no updates and no pointer events.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace sc {

class SceneObject;
class Transform;
class Scene;
class Collider;
struct Collision;

// The engine's per-callback update lists.
enum CallbackList : int { kFixedList = 0, kUpdateList = 1, kLateList = 2, kCallbackLists = 3 };
inline constexpr size_t kNoSlot = static_cast<size_t>(-1);

class Component : public Object {
 public:
  ~Component() override;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  // Enabled and on an object that is active in the hierarchy of a live scene.
  bool isActiveAndEnabled() const { return enabled_ && enabledCalled_; }

  template <class T>
  T* GetComponent() const;

  // Sequences. Start runs the task up to its first wait at once. A task cannot start
  // on an inactive object (it logs and returns 0).
  TaskId StartCoroutine(Task task);
  void StopCoroutine(TaskId id);
  void StopAllCoroutines();
  // Delayed calls on scaled time; they keep their time while the object is inactive
  // and are dropped when the component is destroyed.
  void Invoke(std::function<void()> fn, float delay);
  void InvokeRepeating(std::function<void()> fn, float delay, float rate);
  void CancelInvoke();
  bool IsInvoking() const;

  // Callbacks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The empty versions take the component off that update list (so only classes
  // that have the callback cost anything per frame). An override that also
  // calls these would lose its own callback: never call them from an override.
  virtual void Update();
  virtual void LateUpdate();
  virtual void FixedUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class Scene;
  friend class World;
  friend class Engine;
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  size_t slot_ = static_cast<size_t>(-1);                          // index in the engine's list of awoken components
  size_t listSlot_[kCallbackLists] = {kNoSlot, kNoSlot, kNoSlot};  // index in each update list
  bool listDropped_[kCallbackLists] = {false, false, false};       // class has no such callback
  uint64_t seq_ = 0;                                               // awake order
};

// Game components derive from Behaviour; the name marks a scripted component.
class Behaviour : public Component {};

}  // namespace sc
