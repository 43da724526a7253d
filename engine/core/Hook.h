#pragma once
// An event hook set by the scene: a list of callables. Invoking an empty hook
// does nothing. Handlers added while the hook runs take part from the next call.
//
// The callables are shared and never change once added, so a copied hook (a
// template's instance) calls the same ones, and a call takes a snapshot of the
// list (a handler may add to or clear its own hook) without copying a callable:
// pressing a button allocates nothing.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ScratchList.h"

namespace sc {

template <class... Args>
class Hook {
 public:
  using Fn = std::function<void(Args...)>;
  void Add(Fn fn) { fns_.push_back(std::make_shared<const Fn>(std::move(fn))); }
  void Clear() { fns_.clear(); }
  bool Empty() const { return fns_.empty(); }
  size_t Count() const { return fns_.size(); }
  void Invoke(Args... args) const {
    ScratchList<std::shared_ptr<const Fn>> snapshot;
    snapshot->assign(fns_.begin(), fns_.end());
    for (auto& f : *snapshot)
      if (*f) (*f)(args...);
  }

 private:
  std::vector<std::shared_ptr<const Fn>> fns_;
};

}  // namespace sc
