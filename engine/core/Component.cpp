/*
 * Answers questions of place and identity through the owning object and hands the timed work, such
 * as update lists, tasks and delayed calls, to the single World. SetEnabled pairs OnEnable with
 * OnDisable through enabledCalled_, so neither is delivered twice in a row.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace sc {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
const std::string& Component::name() const { return object_->name(); }

void Component::Update() { World::Get().DropFromList(this, kUpdateList); }
void Component::LateUpdate() { World::Get().DropFromList(this, kLateList); }
void Component::FixedUpdate() { World::Get().DropFromList(this, kFixedList); }

void Component::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  if (destroyed_ || !awoken_) return;
  if (e && !enabledCalled_ && object_->activeInHierarchy() && object_->scene().live()) {
    // The flag and the lists are set before OnEnable, so a component that disables itself in that
    // callback takes the other branch and gets its OnDisable.
    enabledCalled_ = true;
    World::Get().EnterUpdates(this);
    OnEnable();
    if (!started_) World::Get().QueueStart(this);
  } else if (!e && enabledCalled_) {
    enabledCalled_ = false;
    World::Get().LeaveUpdates(this);
    OnDisable();
  }
}

TaskId Component::StartCoroutine(Task task) {
  if (destroyed_ || !object_->activeInHierarchy()) {
    Log::Warning("sequence not started: '{}' is inactive", object_->name());
    return 0;
  }
  return World::Get().StartTask(this, std::move(task));
}

void Component::StopCoroutine(TaskId id) { World::Get().StopTask(id); }
void Component::StopAllCoroutines() { World::Get().StopTasksOf(this); }

// The rate of -1 marks a single call; RunInvokes repeats from 0 upward.
void Component::Invoke(std::function<void()> fn, float delay) { InvokeRepeating(std::move(fn), delay, -1); }

void Component::InvokeRepeating(std::function<void()> fn, float delay, float rate) {
  if (destroyed_) return;
  auto& w = World::Get();
  DelayedCall d;
  d.id = w.nextId++;
  d.owner = this;
  // RunInvokes tests this token rather than the owner, whose memory may be gone by then.
  d.token = lifeToken();
  d.at = Time::time() + delay;
  d.rate = rate;
  d.fn = std::move(fn);
  w.invokes.push_back(std::move(d));
}

void Component::CancelInvoke() { World::Get().CancelInvokesOf(this); }

bool Component::IsInvoking() const {
  for (auto& d : World::Get().invokes)
    if (d.owner == this && !d.dead) return true;
  return false;
}

}  // namespace sc
