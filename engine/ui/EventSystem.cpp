#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <deque>

#include "engine/core/Engine.h"
#include "engine/input/InputDevices.h"
#include "engine/ui/Ui.h"

namespace sc {
namespace {
struct PointerState {
  PointerEventData data;
  bool down = false;
};
// The pointers pressed and not yet released, by id. A released pointer's entry
// waits for the next press, so tapping allocates nothing; entries never move
// (a deque), so a handler may press another pointer while one is being handled.
class PointerTable {
 public:
  PointerState* Find(int id) {
    for (auto& e : entries_)
      if (e.used && e.id == id) return &e.state;
    return nullptr;
  }
  PointerState& Take(int id) {
    if (PointerState* s = Find(id)) return *s;
    Entry* free = nullptr;
    for (auto& e : entries_)
      if (!e.used) {
        free = &e;
        break;
      }
    if (!free) free = &entries_.emplace_back();
    free->used = true;
    free->id = id;
    return free->state;
  }
  void Release(int id) {
    for (auto& e : entries_)
      if (e.used && e.id == id) {
        e.used = false;
        e.state = PointerState{};  // drops its references
      }
  }
  int Count() const {
    int n = 0;
    for (auto& e : entries_) n += e.used ? 1 : 0;
    return n;
  }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    int id = 0;
    bool used = false;
    PointerState state;
  };
  std::deque<Entry> entries_;
};

PointerTable& Pointers() {
  static PointerTable p;
  return p;
}

// Walks the components in place: the draw list is built every frame and must
// not allocate per object.
void Collect(SceneObject& o, std::vector<Graphic*>& out) {
  if (!o.activeInHierarchy()) return;
  for (auto& c : o.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) out.push_back(g);
  for (auto* ch : o.transform().children()) Collect(ch->object(), out);
}

bool BlocksRaycasts(const SceneObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (auto* g = t->object().GetComponent<CanvasGroup>(); g && g->isActiveAndEnabled() && !g->blocksRaycasts)
      return false;
  return true;
}

// Nearest handler of kind H from the object up its parents; enabled components only.
template <class H>
SceneObject* HandlerObject(SceneObject* o, H** handler) {
  for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) {
    for (auto& c : t->object().components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<H*>(c.get())) {
        *handler = h;
        return &t->object();
      }
    }
  }
  *handler = nullptr;
  return nullptr;
}

template <class H, class F>
void Send(SceneObject* target, F&& call) {
  if (!target) return;
  for (auto& c : target->components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<H*>(c.get())) call(*h);
  }
}
}  // namespace

std::vector<Graphic*> EventSystem::DrawList() {
  std::vector<Graphic*> out;
  DrawList(out);
  return out;
}

void EventSystem::DrawList(std::vector<Graphic*>& out) {
  out.clear();
  // Kept between calls (no allocation per frame); nothing below calls back out.
  static std::vector<std::tuple<int, int, SceneObject*>> ordered;
  ordered.clear();
  int seq = 0;
  for (Scene* s : Engine::LiveScenes())
    for (auto* r : s->Roots())
      if (auto* c = r->GetComponent<Canvas>()) ordered.emplace_back(c->sortingOrder, seq++, r);
  std::sort(ordered.begin(), ordered.end(), [](auto& a, auto& b) {
    return std::get<0>(a) != std::get<0>(b) ? std::get<0>(a) < std::get<0>(b) : std::get<1>(a) < std::get<1>(b);
  });
  for (auto& [order, i, root] : ordered) Collect(*root, out);
}

SceneObject* EventSystem::RaycastTop(Vec2 p) {
  // Kept between calls, as the draw list's own; nothing below calls back out.
  static std::vector<Graphic*> list;
  DrawList(list);
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Graphic* g = *it;
    if (!g->raycastTarget) continue;
    auto* r = g->rect();
    if (!r) continue;
    if (!r->WorldRect().Contains(p) || !r->ClipRect().Contains(p)) continue;
    if (!BlocksRaycasts(g->object())) continue;
    return &g->object();
  }
  return nullptr;
}

void EventSystem::PointerDown(int id, Vec2 p) {
  InputDevices::Used(InputDevice::Touch);  // the next touch brings the on-screen controls back
  auto& st = Pointers().Take(id);
  st = PointerState{};
  st.down = true;
  auto& e = st.data;
  e.pointerId = id;
  e.position = e.pressPosition = p;
  SceneObject* hit = RaycastTop(p);
  e.hit = hit;
  IPointerDownHandler* down = nullptr;
  SceneObject* target = HandlerObject(hit, &down);
  if (!target) {
    IPointerClickHandler* click = nullptr;
    target = HandlerObject(hit, &click);
  }
  e.pointerPress = target;
  IDragHandler* drag = nullptr;
  e.pointerDrag = HandlerObject(hit, &drag);
  // Every handler on the pressed object hears the press, as every one hears the
  // release (a button and its long-press listener share one object).
  if (down) Send<IPointerDownHandler>(target, [&](auto& h) { h.OnPointerDown(e); });
}

void EventSystem::PointerMove(int id, Vec2 p) {
  PointerState* st = Pointers().Find(id);
  if (!st || !st->down) return;
  auto& e = st->data;
  e.delta = p - e.position;
  e.position = p;
  if (!e.pointerDrag) return;
  if (!e.dragging && glm::length(p - e.pressPosition) >= kDragThreshold) {
    e.dragging = true;
    Send<IBeginDragHandler>(e.pointerDrag.get(), [&](auto& h) { h.OnBeginDrag(e); });
    // A drag taken by another object (a scroll view) cancels the press.
    if (e.pointerPress && e.pointerPress != e.pointerDrag) {
      Send<IPointerUpHandler>(e.pointerPress.get(), [&](auto& h) { h.OnPointerUp(e); });
      e.pointerPress = nullptr;
    }
  }
  if (e.dragging) Send<IDragHandler>(e.pointerDrag.get(), [&](auto& h) { h.OnDrag(e); });
}

void EventSystem::PointerUp(int id, Vec2 p) {
  PointerState* st = Pointers().Find(id);
  if (!st || !st->down) return;
  PointerMove(id, p);
  auto& e = st->data;
  e.position = p;
  st->down = false;
  SceneObject* press = e.pointerPress.get();
  Send<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(e); });
  // A click needs the release over the object that took the press.
  SceneObject* hit = RaycastTop(p);
  IPointerClickHandler* click = nullptr;
  SceneObject* clickObj = HandlerObject(hit, &click);
  if (press && clickObj == press && click) click->OnPointerClick(e);
  if (e.dragging) Send<IEndDragHandler>(e.pointerDrag.get(), [&](auto& h) { h.OnEndDrag(e); });
  Pointers().Release(id);
}

bool EventSystem::IsPointerOverUI(int id) {
  PointerState* st = Pointers().Find(id);
  return st && st->data.hit;
}

bool EventSystem::IsPointerDown(int id) {
  PointerState* st = Pointers().Find(id);
  return st && st->down;
}

bool EventSystem::PointerPosition(int id, Vec2& out) {
  PointerState* st = Pointers().Find(id);
  if (!st || !st->down) return false;
  out = st->data.position;
  return true;
}

int EventSystem::activePointers() { return Pointers().Count(); }

void EventSystem::Reset() { Pointers().Clear(); }

}  // namespace sc
