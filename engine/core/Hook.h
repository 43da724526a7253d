#pragma once
// An event hook set by the scene: a list of callables. Invoking an empty hook
// does nothing. Handlers added while the hook runs take part from the next call.
#include <functional>
#include <vector>

namespace sc {

template <class... Args>
class Hook {
 public:
  using Fn = std::function<void(Args...)>;
  void Add(Fn fn) { fns_.push_back(std::move(fn)); }
  void Clear() { fns_.clear(); }
  bool Empty() const { return fns_.empty(); }
  size_t Count() const { return fns_.size(); }
  void Invoke(Args... args) const {
    auto copy = fns_;
    for (auto& f : copy)
      if (f) f(args...);
  }

 private:
  std::vector<Fn> fns_;
};

}  // namespace sc
