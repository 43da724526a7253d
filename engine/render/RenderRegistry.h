#pragma once
// The renderer's lists of enabled render components. Components join in OnEnable
// and leave in OnDisable (and on destruction), so a frame walks only what is drawn
// instead of searching every object of every scene.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace sc {

template <class T>
class RenderRegistry {
 public:
  static void Add(T* c) {
    auto& l = List();
    if (std::find(l.begin(), l.end(), c) != l.end()) return;
    l.push_back(c);
    ++Counter();
  }
  // How many times one joined so far: a reader that remembers it knows when
  // there is someone new to look at.
  static uint64_t Additions() { return Counter(); }
  static void Remove(T* c) {
    auto& l = List();
    auto it = std::find(l.begin(), l.end(), c);
    if (it == l.end()) return;
    *it = l.back();
    l.pop_back();
  }
  static const std::vector<T*>& All() { return List(); }

 private:
  static uint64_t& Counter() {
    static uint64_t n = 0;
    return n;
  }
  static std::vector<T*>& List() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace sc
