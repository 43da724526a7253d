#pragma once
// Timed sequences are C++20 coroutines. A component starts a Task and the scene
// resumes it after each wait:
//
//   Task Countdown() {
//     co_await WaitForSeconds(1.0f);      // scaled game time, held while timeScale is 0
//     co_await WaitForSecondsRealtime(2); // real time, runs while the game is frozen
//     co_await NextFrame();
//     co_await WaitUntil([&] { return done; });
//     co_await WaitForEndOfFrame();
//     co_await OtherSequence();           // a nested Task runs to its end first
//   }
//
// A task stops when its owner's object is deactivated or the component destroyed;
// disabling the component alone does not stop it.
#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/BlockPool.h"

namespace sc {

enum class WaitKind { None, NextFrame, Scaled, Realtime, EndOfFrame, Until };

// Scheduling record shared by the coroutines of one running sequence.
struct TaskState {
  std::coroutine_handle<> leaf;  // innermost suspended coroutine
  WaitKind wait = WaitKind::None;
  double until = 0;
  long frame = 0;
  std::function<bool()> predicate;
};

class Task {
 public:
  struct promise_type {
    // Frames come from the block pool: a sequence started per shot or per hit
    // reuses the frame of the last one of its size.
    static void* operator new(std::size_t size) { return PoolAllocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { PoolFree(frame, size); }
    TaskState* state = nullptr;
    std::coroutine_handle<> continuation;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto c = h.promise().continuation;
        return c ? c : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Destroy();
      h_ = o.h_;
      o.h_ = nullptr;
    }
    return *this;
  }
  Task(const Task&) = delete;
  ~Task() { Destroy(); }

  bool Done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }
  Handle Release() {
    auto h = h_;
    h_ = nullptr;
    return h;
  }

  // Awaiting a task runs it inside the caller's sequence.
  bool await_ready() const noexcept { return Done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    h_.promise().state = parent.promise().state;
    h_.promise().continuation = parent;
    if (h_.promise().state) {
      h_.promise().state->wait = WaitKind::None;
      h_.promise().state->leaf = h_;
    }
    return h_;
  }
  void await_resume() noexcept {}

 private:
  void Destroy() {
    if (h_) h_.destroy();
    h_ = nullptr;
  }
  Handle h_;
};

namespace detail {
struct WaitBase {
  WaitKind kind;
  double amount = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) noexcept;
  void await_resume() noexcept {}
};
}  // namespace detail

inline detail::WaitBase NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
inline detail::WaitBase WaitForSeconds(float s) { return {WaitKind::Scaled, s, {}}; }
inline detail::WaitBase WaitForSecondsRealtime(float s) { return {WaitKind::Realtime, s, {}}; }
inline detail::WaitBase WaitForEndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
inline detail::WaitBase WaitUntil(std::function<bool()> p) { return {WaitKind::Until, 0, std::move(p)}; }
inline detail::WaitBase WaitWhile(std::function<bool()> p) {
  return {WaitKind::Until, 0, [p = std::move(p)] { return !p(); }};
}

// Identifies a running sequence so that its starter can stop it.
using TaskId = long;

}  // namespace sc
