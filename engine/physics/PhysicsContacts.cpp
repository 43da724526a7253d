// Touching collider pairs after each step, and the trigger and collision callbacks
// they produce. Pairs are per collider: a body with three colliders entering a
// trigger reports three enters. Callbacks go to the enabled components of the
// collider's object and of the body it is attached to, on both sides.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/ScratchList.h"
#include "engine/physics/PhysicsInternal.h"

namespace sc {

using physics::ColliderLink;
using physics::Entry;
using physics::EntryKind;
using physics::FromBt;
using physics::Touch;

namespace {

// Bullet keeps points a little apart from each other; only real touches count.
constexpr float kTouchDistance = 1e-3f;

enum class EventKind { Enter, Stay, Exit, Collide };

// A callback found by comparing two steps, sent only after the comparison is complete. The ids are
// kept beside the references so that Linked can tell whether each collider still has the link it
// had then.
struct Event {
  EventKind kind;
  uint64_t ida, idb;
  Ref<Collider> a, b;
  size_t touch = 0;  // index into the touches (Collide)
};

// Kinematic bodies do not count: contacts do not push them.
bool Dynamic(const Entry& e) { return e.kind == EntryKind::Body && !e.kinematic; }

// Velocity of a point of a body as it was before the step, i.e. at impact.
Vec3 PointVelocity(const Entry& e, const btVector3& worldPoint) {
  // Anything that is not a body counts as standing still.
  if (e.kind != EntryKind::Body) return Vec3(0);
  Vec3 arm = FromBt(worldPoint - e.object->getCenterOfMassPosition());
  // Spin adds speed with distance from the centre of mass: turning at 2 rad/s about y, a point 3
  // units along x gains (0, 0, -6).
  return e.preLinear + glm::cross(e.preAngular, arm);
}

// False once the collider is destroyed, has left the world, or has a link with another id, as
// after leaving and joining again.
bool Linked(const Ref<Collider>& c, uint64_t id) {
  Collider* p = c.get();
  ColliderLink* l = p ? physics::WorldImpl::LinkOf(*p) : nullptr;
  return l && l->id == id;
}

// The objects whose components hear about a collider: its own and its body's.
struct Listeners {
  Listeners(Collider& c, Rigidbody* owner) : objects{&c.object(), nullptr} {
    // A collider on the same object as its body yields one listener, so that object's components
    // are not told twice.
    if (owner && &owner->object() != &c.object()) objects[count++] = &owner->object();
  }
  SceneObject* const* begin() const { return objects; }
  SceneObject* const* end() const { return objects + count; }
  SceneObject* objects[2];
  int count = 1;
};

// Runs `call` on the receiver's listeners. Since each callback may change the scene, the state of
// the other collider and of the component is tested again before every call.
template <class F>
void Notify(Collider& receiver, Rigidbody* owner, const Ref<Collider>& other, F&& call) {
  for (SceneObject* o : Listeners(receiver, owner)) {
    // A scene being torn down hears nothing: its objects are going, not leaving.
    if (o->scene().unloading()) continue;
    // A callback may add or remove components, or send contacts of its own.
    ScratchList<Ref<Component>> comps;
    // The references are copied first, because a callback that adds or removes components would
    // disturb a loop over the live list.
    for (auto& c : o->components()) comps->emplace_back(c.get());
    for (auto& c : *comps) {
      // The callbacks are handed the other collider, so once it is gone there is nothing left to
      // report.
      if (!other) return;
      Component* comp = c.get();
      if (!comp || !comp->isActiveAndEnabled() || !comp->object().activeInHierarchy()) continue;
      call(*comp);
    }
  }
}

// Gives one side's view of a touch. A Touch is stored as a sees it, with normals pointing towards
// a and velocity as b minus a, so the view from b negates both.
Collision MakeCollision(const Touch& t, bool fromA) {
  Collision col;
  ColliderLink* self = fromA ? t.pair.la : t.pair.lb;
  ColliderLink* other = fromA ? t.pair.lb : t.pair.la;
  col.collider = other->collider;
  col.rigidbody = other->owner;
  col.gameObject = other->owner ? &other->owner->object() : &other->collider->object();
  col.transform = &col.gameObject->transform();
  col.relativeVelocity = fromA ? t.relativeVelocity : -t.relativeVelocity;
  for (ContactPoint cp : t.contacts) {
    if (!fromA) cp.normal = -cp.normal;
    cp.thisCollider = self->collider;
    cp.otherCollider = other->collider;
    col.contacts.push_back(cp);
  }
  return col;
}

// Closest solid hit of one swept shape, skipping its own body and anything its
// collider may not touch.
struct SweepHit : btCollisionWorld::ClosestConvexResultCallback {
  SweepHit(const Entry& self, const ColliderLink& link, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), self(self), link(link) {}
  const Entry& self;
  const ColliderLink& link;
  ColliderLink* hit = nullptr;
  // Filters whole objects before the exact test. Layers belong to single colliders, so they wait
  // until addSingleResult knows which part was hit.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const Entry* e = physics::EntryOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    if (!e || e == &self || !e->solid || e->kind == EntryKind::Trigger || (e->rb && e->rb == self.rb)) return false;
    // A shell needs something dynamic to hit, as contacts do.
    return !self.kinematic || Dynamic(*e);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // For a hit on a compound or a mesh, Bullet passes the index of the part in m_triangleIndex.
    int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderLink* l = physics::LinkAt(physics::EntryOf(r.m_hitCollisionObject), index);
    // Returning the current fraction without recording the hit leaves the search range as it was,
    // so an allowed collider behind this one can still be found.
    if (!l || l->trigger || !physics::LayersMayTouch(l->layer, link.layer)) return m_closestHitFraction;
    // Bullet offers only hits within the closest fraction so far, so the last one stored is the
    // nearest.
    hit = l;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

}  // namespace

// Key 0 marks a free slot, so it cannot serve as a real key. The table keeps its size for the next
// step.
void physics::PairIndex::Clear() {
  std::fill(keys_.begin(), keys_.end(), 0);
  count_ = 0;
}

// Returns the slot that holds the key, or the free slot where it would go. The table must not be
// empty, its size must be a power of two for the mask to work, and one slot must be free or the
// probing would not end.
size_t physics::PairIndex::Find(uint64_t key) const {
  const size_t mask = keys_.size() - 1;
  size_t i = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
  while (keys_[i] != 0 && keys_[i] != key) i = (i + 1) & mask;
  return i;
}

bool physics::PairIndex::Contains(uint64_t key) const { return !keys_.empty() && keys_[Find(key)] == key; }

std::pair<size_t, bool> physics::PairIndex::TryEmplace(uint64_t key, size_t slot) {
  // 64 slots take 32 keys and the 33rd doubles the table (66 > 64). An empty table also grows
  // here, before Find needs it.
  if ((count_ + 1) * 2 > keys_.size()) Grow();  // at most half full: probes stay short
  size_t i = Find(key);
  // A known key keeps its first value; false tells the caller that no new entry was made.
  if (keys_[i] == key) return {slots_[i], false};
  keys_[i] = key;
  slots_[i] = slot;
  ++count_;
  return {slot, true};
}

// The mask depends on the size, so every key is placed anew. Starting at 64 and doubling keeps the
// size a power of two.
void physics::PairIndex::Grow() {
  std::vector<uint64_t> keys = std::move(keys_);
  std::vector<size_t> slots = std::move(slots_);
  keys_.assign(std::max<size_t>(64, keys.size() * 2), 0);
  slots_.assign(keys_.size(), 0);
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i] != 0) {
      size_t at = Find(keys[i]);
      keys_[at] = keys[i];
      slots_[at] = slots[i];
    }
}

// Adds touches that the contact scan did not find, by sweeping each convex child of a flagged body
// along its path through the step. It must run after that scan, since touchIndex then shows which
// pairs are already known. Each child adds at most its nearest hit.
void physics::WorldImpl::SweepFastBodies(std::vector<Touch>& touches) {
  for (auto& ep : bodies) {
    Entry& e = *ep;
    if (!e.sweep) continue;
    // Cleared before the checks below, so a skipped body does not carry an old sweep into a later
    // step.
    e.sweep = false;
    if (!e.inWorld || !e.compound) continue;
    for (int i = 0; i < e.compound->getNumChildShapes(); ++i) {
      auto* shape = e.compound->getChildShape(i);
      ColliderLink* self = physics::LinkAt(&e, i);
      if (!self || !shape->isConvex()) continue;
      const btTransform& child = e.compound->getChildTransform(i);
      btTransform from = e.sweepFrom * child, to = e.sweepTo * child;
      SweepHit cb(e, *self, from.getOrigin(), to.getOrigin());
      world.convexSweepTest(static_cast<const btConvexShape*>(shape), from, to, cb);
      if (!cb.hit || !cb.hit->collider) continue;
      // The lower id goes first, as in the contact scan; otherwise one pair could appear under two
      // keys.
      bool swap = self->id > cb.hit->id;
      ColliderLink* la = swap ? cb.hit : self;
      ColliderLink* lb = swap ? self : cb.hit;
      uint64_t key = (la->id << 32) ^ lb->id;
      if (touchIndex.Contains(key)) continue;  // already touching
      Touch t;
      t.pair = {la->id, lb->id, la, lb, false};
      ContactPoint cp;
      cp.point = FromBt(cb.m_hitPointWorld);
      Vec3 n = glm::normalize(FromBt(cb.m_hitNormalWorld));  // from the hit towards the mover
      cp.normal = swap ? -n : n;
      t.contacts.push_back(cp);
      const Entry* other = cb.hit->entry;
      // The speed comes from the swept path: 0.5 units in a step of 0.02 s gives 25. The lower
      // limit on the step avoids a division by zero.
      Vec3 moverVelocity = FromBt(e.sweepTo.getOrigin() - e.sweepFrom.getOrigin()) / std::max(lastStep, 1e-4f);
      Vec3 otherVelocity = other ? PointVelocity(*other, cb.m_hitPointWorld) : Vec3(0);
      // Stored as b minus a; after a swap the mover is b.
      t.relativeVelocity = swap ? moverVelocity - otherVelocity : otherVelocity - moverVelocity;
      // Recorded at once, so a later sweep from the other body does not add the same pair again.
      touchIndex.TryEmplace(key, touches.size());
      touches.push_back(t);
    }
  }
}

// Works in three stages: gather the current touches, compare them with the pairs of the last step,
// then send the resulting events. No callback runs before `pairs` holds the new state, because
// callbacks can reach Announce and ReportRemoval, which work on it.
void physics::WorldImpl::ScanContactsAndDispatch() {
  // The touches stay in use while the callbacks run, which may remove colliders
  // but never step the world.
  ScratchList<Touch> touchList;
  std::vector<Touch>& touches = *touchList;
  touchIndex.Clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const Entry* e0 = physics::EntryOf(m->getBody0());
    const Entry* e1 = physics::EntryOf(m->getBody1());
    if (!e0 || !e1) continue;
    for (int k = 0; k < points; ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      if (p.getDistance() > kTouchDistance) continue;
      ColliderLink* l0 = physics::LinkAt(e0, p.m_index0);
      ColliderLink* l1 = physics::LinkAt(e1, p.m_index1);
      if (!l0 || !l1 || l0 == l1 || !l0->collider || !l1->collider) continue;
      if (!physics::LayersMayTouch(l0->layer, l1->layer)) continue;
      bool trigger = l0->trigger || l1->trigger;
      // Two colliders that contacts cannot push make no collision, but a trigger still reports
      // them.
      if (!trigger && !Dynamic(*e0) && !Dynamic(*e1)) continue;
      bool swap = l0->id > l1->id;
      ColliderLink* la = swap ? l1 : l0;
      ColliderLink* lb = swap ? l0 : l1;
      // Ids are small counters; two of them fit one key.
      uint64_t key = (la->id << 32) ^ lb->id;
      // The points of one pair may be spread over several manifolds; the index leads them all to
      // the same touch. `slot` is its position in `touches`.
      auto [slot, added] = touchIndex.TryEmplace(key, touches.size());
      if (added) {
        Touch t;
        t.pair = {la->id, lb->id, la, lb, trigger};
        const Entry* ea = swap ? e1 : e0;
        const Entry* eb = swap ? e0 : e1;
        // Taken only when the touch is created, so it describes the first contact found for the
        // pair.
        t.relativeVelocity = PointVelocity(*eb, p.getPositionWorldOnB()) - PointVelocity(*ea, p.getPositionWorldOnB());
        touches.push_back(t);
      }
      Touch& t = touches[slot];
      if (!trigger && !t.contacts.full()) {
        ContactPoint cp;
        cp.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
        // Bullet's normal points from body 1 towards body 0.
        Vec3 n = FromBt(p.m_normalWorldOnB);
        cp.normal = swap ? -n : n;
        cp.separation = p.getDistance();
        t.contacts.push_back(cp);
      }
    }
  }
  SweepFastBodies(touches);
  // The comparison needs both lists in pair order. Sorting moves the touches, so from here on the
  // slots in touchIndex no longer match them.
  std::sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) { return x.pair < y.pair; });

  // Compare with the last step.
  ScratchList<Event> eventList;
  std::vector<Event>& events = *eventList;
  std::vector<Pair>& next = nextPairs;
  next.clear();
  next.reserve(touches.size());
  size_t i = 0, j = 0;
  auto event = [&](EventKind k, const Pair& p, size_t touch) {
    events.push_back({k, p.a, p.b, Ref<Collider>(p.la->collider), Ref<Collider>(p.lb->collider), touch});
  };
  // Merges the two sorted lists. With old pairs 1-2 and 1-3 and new pairs 1-3 and 2-4, all
  // triggers, 1-2 exits, 1-3 stays and 2-4 enters.
  while (i < pairs.size() || j < touches.size()) {
    bool takeOld = j >= touches.size() || (i < pairs.size() && pairs[i] < touches[j].pair);
    bool takeNew = i >= pairs.size() || (j < touches.size() && touches[j].pair < pairs[i]);
    if (takeOld) {
      // A solid pair ends without an event.
      if (pairs[i].trigger) event(EventKind::Exit, pairs[i], 0);
      ++i;
    } else if (takeNew) {
      event(touches[j].pair.trigger ? EventKind::Enter : EventKind::Collide, touches[j].pair, j);
      next.push_back(touches[j].pair);
      // A new trigger pair stays unannounced until its enter is about to be sent; ReportRemoval
      // relies on this.
      next.back().announced = !touches[j].pair.trigger;
      ++j;
    } else {
      // A pair that was solid in the last step and is now a trigger counts as entering.
      bool enter = touches[j].pair.trigger && !pairs[i].trigger;
      if (touches[j].pair.trigger) event(enter ? EventKind::Enter : EventKind::Stay, touches[j].pair, j);
      next.push_back(touches[j].pair);
      next.back().announced = !enter;
      ++i;
      ++j;
    }
  }
  // The old storage goes to nextPairs and is reused in the next step.
  pairs.swap(next);

  for (const Event& ev : events) {
    // An earlier callback may have removed either collider; its exits were sent then.
    if (!Linked(ev.a, ev.ida) || !Linked(ev.b, ev.idb)) continue;
    Collider& a = *ev.a;
    Collider& b = *ev.b;
    // Owners are read here, not stored in the event, because an earlier callback may have changed
    // them.
    Rigidbody* ra = LinkOf(a)->owner;
    Rigidbody* rb = LinkOf(b)->owner;
    switch (ev.kind) {
      case EventKind::Enter:
        // Marked before the first callback, so if that callback removes one of the colliders, the
        // exit is still sent.
        Announce(ev.ida, ev.idb);
        Notify(a, ra, ev.b, [&](Component& c) { c.OnTriggerEnter(b); });
        if (Linked(ev.a, ev.ida)) Notify(b, rb, ev.a, [&](Component& c) { c.OnTriggerEnter(a); });
        break;
      case EventKind::Stay:
        Notify(a, ra, ev.b, [&](Component& c) { c.OnTriggerStay(b); });
        if (Linked(ev.a, ev.ida)) Notify(b, rb, ev.a, [&](Component& c) { c.OnTriggerStay(a); });
        break;
      case EventKind::Exit:
        Notify(a, ra, ev.b, [&](Component& c) { c.OnTriggerExit(b); });
        if (ev.a) Notify(b, rb, ev.a, [&](Component& c) { c.OnTriggerExit(a); });
        break;
      case EventKind::Collide: {
        // Both views are built before any callback runs, because a callback may remove a collider
        // whose link they are read from.
        Collision toA = MakeCollision(touches[ev.touch], true);
        Collision toB = MakeCollision(touches[ev.touch], false);
        Notify(a, ra, ev.b, [&](Component& c) { c.OnCollisionEnter(toA); });
        if (Linked(ev.a, ev.ida) && Linked(ev.b, ev.idb))
          Notify(b, rb, ev.a, [&](Component& c) { c.OnCollisionEnter(toB); });
        break;
      }
    }
  }
}

// The binary search relies on `pairs` staying sorted. A pair that is no longer listed is left
// alone.
void physics::WorldImpl::Announce(uint64_t a, uint64_t b) {
  Pair key;
  key.a = a;
  key.b = b;
  auto it = std::lower_bound(pairs.begin(), pairs.end(), key);
  if (it != pairs.end() && it->a == a && it->b == b) it->announced = true;
}

// Takes every pair of a leaving collider out of the list, then sends the exits that are due. The
// pairs go first, so a callback that removes another collider finds the list already up to date.
void physics::WorldImpl::ReportRemoval(ColliderLink& l, bool notify) {
  ScratchList<Pair> goneList;
  std::vector<Pair>& gone = *goneList;
  // remove_if keeps the order of the pairs that stay, so the list remains sorted for Announce and
  // the next comparison.
  auto it = std::remove_if(pairs.begin(), pairs.end(), [&](const Pair& p) {
    if (p.la != &l && p.lb != &l) return false;
    gone.push_back(p);
    return true;
  });
  pairs.erase(it, pairs.end());
  if (!notify || l.collider->scene().unloading()) return;
  for (const Pair& p : gone) {
    // Without this test, a collider removed before its enter was sent would report an exit that
    // nobody expects.
    if (!p.trigger || !p.announced) continue;
    ColliderLink* otherLink = p.la == &l ? p.lb : p.la;
    Ref<Collider> self(l.collider);
    Ref<Collider> other(otherLink->collider);
    // Read before the callbacks, which may remove the other collider; Linked then needs the id it
    // had.
    uint64_t otherId = otherLink->id;
    Rigidbody* selfOwner = l.owner;
    Rigidbody* otherOwner = otherLink->owner;
    // The collider that leaves is told too, when its object is still active.
    Notify(*other, otherOwner, self, [&](Component& c) { c.OnTriggerExit(*self); });
    if (Linked(other, otherId) && self) Notify(*self, selfOwner, other, [&](Component& c) { c.OnTriggerExit(*other); });
  }
}

}  // namespace sc
