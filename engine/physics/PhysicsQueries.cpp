// Ray casts and sphere overlaps against one physics world.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/ScratchList.h"
#include "engine/physics/PhysicsInternal.h"

namespace sc {

using physics::ColliderLink;
using physics::Entry;
using physics::EntryKind;
using physics::FromBt;
using physics::ToBt;

namespace {

// Rays longer than the world is wide gain nothing; infinity would poison Bullet.
constexpr float kMaxRay = 20000.0f;
// Bullet's default ray test against convex shapes is approximate: on a ground box
// a kilometre wide it misses by centimetres. The GJK cast is exact enough.
constexpr unsigned kRayFlags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

// Cheap test for a whole entry, made before Bullet runs any shape test. It can't look at layers,
// because a body's compound may hold colliders on different layers; LinkAccepted does that once
// the child is known. A null entry is rejected.
bool EntryAccepted(const Entry* e, bool hitTriggers) {
  if (!e || !e->solid) return false;
  return hitTriggers || e->kind != EntryKind::Trigger;
}

// Final test for one collider. LinkAt gives null when a compound hit carries no usable child
// index, so a null link is an ordinary rejection here.
bool LinkAccepted(const ColliderLink* l, int mask, bool hitTriggers) {
  return l && l->collider && Layers::InMask(l->layer, mask) && (hitTriggers || !l->trigger);
}

// The broadphase filter of both ray callbacks: solid entries (triggers when asked),
// with boxes answered exactly by the callback itself.
template <class Callback>
bool RayNeedsCollision(const Callback& cb, btBroadphaseProxy* proxy, bool triggers) {
  auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
  const Entry* e = physics::EntryOf(o);
  if (!EntryAccepted(e, triggers)) return false;
  // TakeBoxHit returns true for a single box whether or not the ray met it, so the negation keeps
  // Bullet from testing that box a second time. Other shapes go on to Bullet's own test.
  return !physics::TakeBoxHit(cb, e, o);
}

// Bullet passes no shape info for a plain shape, and -1 then stands for "no child". For a compound
// the index is the child's position, for a mesh it is a triangle number, which LinkAt ignores on
// static and trigger entries.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Keeps the nearest accepted hit. Boxes arrive through needsCollision and TakeBoxHit, other shapes
// through Bullet's narrow phase, and both end in addSingleResult, so the layer and trigger rules
// hold for both.
struct ClosestHit : btCollisionWorld::ClosestRayResultCallback {
  ClosestHit(const btVector3& from, const btVector3& to, int mask, bool triggers)
      : ClosestRayResultCallback(from, to), mask(mask), triggers(triggers) {
    m_flags |= kRayFlags;
  }
  int mask;
  bool triggers;
  ColliderLink* link = nullptr;
  bool needsCollision(btBroadphaseProxy* proxy) const override { return RayNeedsCollision(*this, proxy, triggers); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    ColliderLink* l = physics::LinkAt(physics::EntryOf(r.m_collisionObject), ChildIndex(r.m_localShapeInfo));
    // Returning the unchanged fraction leaves the ray at its present length. If a collider at 0.2
    // is masked out, one behind it at 0.6 can still be found.
    if (!LinkAccepted(l, mask, triggers)) return m_closestHitFraction;
    // Set together with the base class's fraction and normal, so the link belongs to the same hit
    // as they do.
    link = l;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

// Collects every accepted hit by never lowering m_closestHitFraction. It stays at 1, so Bullet
// goes on reporting objects that lie behind hits already found.
struct AllHits : btCollisionWorld::RayResultCallback {
  AllHits(const btVector3& from, const btVector3& to, int mask, bool triggers)
      : m_rayFromWorld(from), m_rayToWorld(to), mask(mask), triggers(triggers) {
    m_flags |= kRayFlags;
  }
  // TakeBoxHit reads the ray ends under these exact names, and RayResultCallback does not supply
  // them as ClosestRayResultCallback does.
  btVector3 m_rayFromWorld, m_rayToWorld;
  int mask;
  bool triggers;
  struct Hit {
    ColliderLink* link;
    float fraction;
    btVector3 normal;
  };
  std::vector<Hit> hits;
  bool needsCollision(btBroadphaseProxy* proxy) const override { return RayNeedsCollision(*this, proxy, triggers); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    ColliderLink* l = physics::LinkAt(physics::EntryOf(r.m_collisionObject), ChildIndex(r.m_localShapeInfo));
    if (!LinkAccepted(l, mask, triggers)) return m_closestHitFraction;
    // Bullet gives some normals in the object's local space. Rotating by the object's basis brings
    // them to world space, while box hits from RayBox are there already.
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    m_collisionObject = r.m_collisionObject;
    // Repeats are kept: a mesh crossed at several triangles can add several hits with the same
    // link.
    hits.push_back({l, static_cast<float>(r.m_hitFraction), n});
    return m_closestHitFraction;
  }
};

// Needs a link whose collider is not null, which LinkAccepted has checked for each stored hit. The
// rigidbody is null for a collider with no body, and a zero normal becomes straight up so that
// callers still get a unit vector.
void FillHit(RaycastHit& hit, ColliderLink& l, const Vec3& point, const Vec3& normal, float distance) {
  hit.collider = l.collider;
  hit.object = &l.collider->object();
  hit.rigidbody = l.owner;
  hit.transform = &l.collider->transform();
  hit.point = point;
  float len = glm::length(normal);
  hit.normal = len > 0 ? normal / len : Vec3(0, 1, 0);
  hit.distance = distance;
}

// Checks the ray and turns it into a unit direction and a finite length. An infinite maxDistance
// becomes 20000, while a NaN, zero or negative one makes the function return false.
bool RayEnds(const Vec3& origin, const Vec3& dir, float maxDistance, Vec3& unit, float& length) {
  float dl = glm::length(dir);
  // Written as a negated comparison so that a NaN length fails too. Adding the origin's components
  // tests them together, since one NaN or infinity makes the sum non-finite.
  if (!(dl > 1e-8f) || !std::isfinite(dl) || !std::isfinite(origin.x + origin.y + origin.z)) return false;
  unit = dir / dl;
  length = std::isnan(maxDistance) ? 0 : std::min(maxDistance, kMaxRay);
  return length > 0;
}

}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& dir, RaycastHit& hit, float maxDistance, int layerMask,
                           bool hitTriggers) {
  // Cleared before the first return, so a miss or a bad ray never leaves the caller with an
  // earlier result.
  hit = RaycastHit{};
  Vec3 unit;
  float length;
  if (!RayEnds(origin, dir, maxDistance, unit, length)) return false;
  // Transforms moved by scripts reach Bullet here, at most once a frame. It must come before
  // rayTest, or the ray would meet the old poses.
  impl_->SyncFrame();
  btVector3 from = ToBt(origin), to = ToBt(origin + unit * length);
  ClosestHit cb(from, to, layerMask, hitTriggers);
  impl_->world.rayTest(from, to, cb);
  if (!cb.hasHit() || !cb.link) return false;
  // The fraction runs along the clamped ray, so it is scaled by length, not by maxDistance: 0.25
  // of a 100 unit ray is a distance of 25.
  FillHit(hit, *cb.link, FromBt(cb.m_hitPointWorld), FromBt(cb.m_hitNormalWorld), cb.m_closestHitFraction * length);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& dir, float maxDistance, int layerMask,
                                                 bool hitTriggers) {
  std::vector<RaycastHit> out;
  Vec3 unit;
  float length;
  if (!RayEnds(origin, dir, maxDistance, unit, length)) return out;
  impl_->SyncFrame();
  btVector3 from = ToBt(origin), to = ToBt(origin + unit * length);
  AllHits cb(from, to, layerMask, hitTriggers);
  impl_->world.rayTest(from, to, cb);
  // Bullet reports hits in the order its broadphase visits objects, so they are sorted from
  // nearest to farthest.
  std::sort(cb.hits.begin(), cb.hits.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
  for (auto& h : cb.hits) {
    RaycastHit hit;
    FillHit(hit, *h.link, origin + unit * (h.fraction * length), FromBt(h.normal), h.fraction * length);
    out.push_back(hit);
  }
  return out;
}

namespace {
// Gathers the distinct links that touch the probe. Bullet calls addSingleResult once per contact
// point, so a collider may come up several times and is looked up in the list before it is added.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const btCollisionObject* probe, int mask, bool triggers, std::vector<ColliderLink*>& found)
      : probe(probe), mask(mask), triggers(triggers), found(found) {}
  const btCollisionObject* probe;
  int mask;
  bool triggers;
  std::vector<ColliderLink*>& found;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return EntryAccepted(physics::EntryOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), triggers);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet also makes contact points for shapes that are close but still apart, with a positive
    // distance. Those with a gap over 0.0001 don't count as overlap.
    if (cp.getDistance() > 1e-4f) return 0;
    // The probe may be on either side of the pair, so the other object and its child index are
    // chosen by comparing pointers.
    bool probeIs0 = w0->getCollisionObject() == probe;
    const btCollisionObject* other = probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject();
    ColliderLink* l = physics::LinkAt(physics::EntryOf(other), probeIs0 ? index1 : index0);
    if (LinkAccepted(l, mask, triggers) && std::find(found.begin(), found.end(), l) == found.end()) found.push_back(l);
    return 0;
  }
};
}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, int layerMask, bool hitTriggers) {
  std::vector<Collider*> out;
  OverlapSphere(center, radius, out, layerMask, hitTriggers);
  return out;
}

void PhysicsWorld::OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out, int layerMask,
                                 bool hitTriggers) {
  // Emptied before the checks, so a zero, negative or NaN radius gives an empty list and not the
  // caller's old contents.
  out.clear();
  if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(center.x + center.y + center.z)) return;
  impl_->SyncFrame();
  btSphereShape sphere(radius);
  // The probe is never added to the world. It and its sphere live on the stack and only need to
  // last through contactTest.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  ScratchList<ColliderLink*> found;
  OverlapCollector cb(&probe, layerMask, hitTriggers, *found);
  impl_->world.contactTest(&probe, cb);
  // Ordering by creation id makes the result independent of the order in which Bullet finds
  // contacts.
  std::sort(found->begin(), found->end(), [](auto* a, auto* b) { return a->id < b->id; });
  for (ColliderLink* l : *found) out.push_back(l->collider);
}

}  // namespace sc
