/*
 * Logs exceptions that escape a task, and parks a suspended task by writing into its TaskState
 * which coroutine to resume and what it waits for.
 */
#include "engine/core/Task.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace sc {

void Task::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("task stopped by an exception: {}", e.what());
  } catch (...) {
    Log::Error("task stopped by an unknown exception");
  }
}

void detail::WaitBase::await_suspend(std::coroutine_handle<Task::promise_type> h) noexcept {
  TaskState* s = h.promise().state;
  if (!s) return;
  s->leaf = h;
  s->wait = kind;
  s->frame = Time::frameCount();
  s->predicate = std::move(predicate);
  // Deadlines are absolute: an amount of 2 at time 10 stores 12.
  if (kind == WaitKind::Scaled) s->until = Time::time() + amount;
  if (kind == WaitKind::Realtime) s->until = Time::realtimeSinceStartup() + amount;
}

}  // namespace sc
