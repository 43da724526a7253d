#pragma once
// Scratch vectors for engine calls that run every frame and may run again inside
// their own callbacks (activation, destroys, contact callbacks).
#include <cstddef>
#include <deque>
#include <vector>

namespace sc {

// A scratch list for one call that may run again inside its own callbacks
// (activation, destroys): each nesting depth reuses its own vector, so steady
// play allocates nothing. The deque keeps outer depths' vectors in place.
template <class T>
class ScratchList {
 public:
  ScratchList() {
    auto& p = Pool();
    if (Depth() == p.size()) p.emplace_back();
    v_ = &p[Depth()++];
    v_->clear();
  }
  ~ScratchList() {
    v_->clear();
    --Depth();
  }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;
  std::vector<T>& operator*() { return *v_; }
  std::vector<T>* operator->() { return v_; }

 private:
  static std::deque<std::vector<T>>& Pool() {
    static std::deque<std::vector<T>> p;
    return p;
  }
  static size_t& Depth() {
    static size_t d = 0;
    return d;
  }
  std::vector<T>* v_;
};

}  // namespace sc
