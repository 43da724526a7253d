#pragma once
// Inside the physics world: the Bullet objects behind colliders and bodies. Only the
// physics .cpp files include this (it is the one place Bullet headers enter).
//
// Every collider gets a link. A link lives in one entry of the Bullet world:
//  - Body: a Rigidbody's btRigidBody, whose compound shape holds the solid
//    (non-trigger, non-mesh) colliders below that body;
//  - Static: a solid collider with no body, or a mesh collider (it follows its
//    transform, so a mesh under a kinematic body still moves);
//  - Trigger: one trigger collider, following its transform; it reports the body
//    it is attached to.
// Static and trigger entries are zero-mass btRigidBody objects so that vehicle
// wheels and contacts can treat every hit alike.
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace sc::physics {

enum class EntryKind { Static, Trigger, Body };

struct Entry;

struct ColliderLink {
  uint64_t id = 0;  // creation order: pairs and events are sorted by it
  Collider* collider = nullptr;
  Entry* entry = nullptr;      // null while pending or when the shape is empty
  Rigidbody* owner = nullptr;  // attached body
  bool pending = false;
  // What the world built, to notice changes.
  ColliderShape shape;
  Vec3 scale{1, 1, 1};
  Vec3 center{0, 0, 0};
  bool trigger = false;
  int layer = 0;
  float friction = 0.6f;
  float bounciness = 0;
  // Shape as a compound child: pose relative to the body's object.
  Vec3 childPosition{0, 0, 0};
  Quat childRotation{1, 0, 0, 0};
};

// A built Bullet shape and the mesh data it may point into.
struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> triangles;
  float volume = 0;
};

struct Entry {
  EntryKind kind = EntryKind::Static;
  std::unique_ptr<btRigidBody> object;
  BuiltShape built;                            // Static/Trigger: the collider's shape
  std::unique_ptr<btCompoundShape> compound;   // Body
  std::unique_ptr<btSphereShape> placeholder;  // Body without colliders
  std::vector<ColliderLink*> children;         // Body: compound children in order
  std::vector<BuiltShape> childShapes;
  ColliderLink* link = nullptr;  // Static/Trigger
  Rigidbody* rb = nullptr;       // Body, or the body a Static/Trigger entry is attached to
  bool inWorld = false;
  bool dirty = false;  // Body: rebuild the compound before the next step
  bool solid = false;  // takes part in contacts and queries
  // Pose last pushed into Bullet (Static/Trigger) or written to the transform (Body).
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  Vec3 com{0, 0, 0};  // Body: centre of mass in the object's local space
  // Body: velocities before the last step (what a collision reports).
  Vec3 preLinear{0, 0, 0};
  Vec3 preAngular{0, 0, 0};
  // Body settings last applied.
  float mass = -1, drag = -1, angularDrag = -1;
  int useGravity = -1;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  bool kinematic = false;
  bool vehicle = false;  // never sleeps
  // Body: a move in one jump farther than half its size (a shell moved by its
  // script) is swept after the step, so it cannot pass through what it hits.
  bool sweep = false;
  btTransform sweepFrom, sweepTo;
  float sweepThreshold = INFINITY;
};

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vec3& p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }

inline Entry* EntryOf(const btCollisionObject* o) { return o ? static_cast<Entry*>(o->getUserPointer()) : nullptr; }
// The collider behind a hit on an entry (`index` is the compound child, if any).
ColliderLink* LinkAt(const Entry* e, int index);

}  // namespace sc::physics

namespace sc::physics {

// Touching collider pair of a step, ordered by (a, b) ids.
struct ContactPair {
  uint64_t a = 0, b = 0;
  ColliderLink* la = nullptr;
  ColliderLink* lb = nullptr;
  bool trigger = false;
  bool announced = true;  // enter delivered (a removal before that sends no exit)
  bool operator<(const ContactPair& o) const { return a != o.a ? a < o.a : b < o.b; }
};

// A pair found touching in this step, with its contacts.
struct Touch {
  ContactPair pair;
  ContactList contacts;            // seen from pair.a: normals point from b towards a
  Vec3 relativeVelocity{0, 0, 0};  // b's velocity minus a's
};

// Pair key -> touch slot for one contact scan: open addressing in a table kept
// between steps, so a scan allocates only when it meets more pairs than ever.
class PairIndex {
 public:
  void Clear();
  // The slot stored under `key` (nonzero), or `slot` stored now (second: added).
  std::pair<size_t, bool> TryEmplace(uint64_t key, size_t slot);
  bool Contains(uint64_t key) const;

 private:
  size_t Find(uint64_t key) const;  // its position, or the empty one it would take
  void Grow();
  std::vector<uint64_t> keys_;  // 0: empty
  std::vector<size_t> slots_;
  size_t count_ = 0;
};

// Bullet's pools of contact manifolds and pair algorithms. Its default of 4096
// each is 4.4 MB written through at start (each free slot links the next); the
// game's levels hold under ten manifolds and twenty pair algorithms at once (a
// whole campaign, counted), and past the pool Bullet takes the odd one from the
// heap.
inline btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

struct WorldImpl {
  explicit WorldImpl(Scene& s);
  ~WorldImpl();

  Scene& scene;
  btDefaultCollisionConfiguration config{PoolSizes()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::unique_ptr<btOverlapFilterCallback> filter;

  std::vector<std::unique_ptr<ColliderLink>> links;  // creation order
  std::vector<std::unique_ptr<Entry>> statics;       // Static and Trigger entries
  std::vector<std::unique_ptr<Entry>> bodies;        // one per Rigidbody seen, in order
  uint64_t nextId = 1;
  long steps = 0;
  long syncedFrame = -1;

  // Touching collider pairs of the last step, sorted.
  using Pair = ContactPair;
  std::vector<Pair> pairs;
  std::vector<Pair> nextPairs;  // the scan's list, swapped with `pairs` (keeps both buffers)
  PairIndex touchIndex;         // the scan's pair keys (never used inside a callback)
  float lastStep = 0.02f;

  // Private state of the components.
  static ColliderLink* LinkOf(const Collider& c) { return c.link_; }
  static Entry* BodyEntry(const Rigidbody& rb) { return rb.entry_; }
  static PhysicsWorld* WorldOf(const Rigidbody& rb) { return rb.world_; }
  // Structure.
  Entry* EnsureBodyEntry(Rigidbody& rb);
  Rigidbody* FindOwner(const Collider& c) const;
  void Detach(ColliderLink& l);
  void MarkPending(ColliderLink& l);
  void Resolve();
  void Place(ColliderLink& l);
  void RebuildBody(Entry& e);
  void AddToWorld(Entry& e);
  void RemoveFromWorld(Entry& e);
  void ApplyBodySettings(Entry& e, bool force);
  void ForgetBody(Rigidbody& rb);
  void ReaddAll();

  // Stepping (PhysicsWorld.cpp).
  void SyncStatics(bool checkShapes);
  void SyncBodiesBeforeStep();
  void WriteBackBodies();
  void SyncFrame();  // once per frame for queries

  // Contacts and events (PhysicsContacts.cpp).
  void ScanContactsAndDispatch();
  void SweepFastBodies(std::vector<Touch>& touches);
  void ReportRemoval(ColliderLink& l, bool notify);
  void Announce(uint64_t a, uint64_t b);

  // The Bullet body of an enabled Rigidbody (null otherwise).
  btRigidBody* BodyObject(const Rigidbody& rb) const;
  void PrepareBody(Rigidbody& rb);
  void SyncBodyPose(Entry& e, bool beforeStep);
  static void ChildPose(const ColliderLink& l, const Rigidbody& rb, Vec3& p, Quat& q);
};

// Bullet shape for a collider description at a world scale; empty when the shape
// cannot be built (an empty mesh).
BuiltShape BuildShape(const ColliderShape& s, const Vec3& scale);
// Exact ray test against an entry that is a single box (ground slabs, walls,
// zones): true with the hit fraction (0..1 along from-to) and world normal. Rays
// starting inside the box miss it, as Bullet's own tests do.
bool IsSingleBox(const Entry& e);
bool RayBox(const btCollisionObject& o, const btVector3& from, const btVector3& to, btScalar& fraction,
            btVector3& normal);
// Boxes are tested exactly here and kept from Bullet's slower general test: Bullet
// asks `needsCollision` once per object the ray's box meets, which is where the
// hit is handed to the callback as Bullet would.
template <class Callback>
inline bool TakeBoxHit(const Callback& cb, const Entry* e, const btCollisionObject* o) {
  if (!e || !IsSingleBox(*e)) return false;
  btScalar fraction;
  btVector3 normal;
  if (RayBox(*o, cb.m_rayFromWorld, cb.m_rayToWorld, fraction, normal) && fraction <= cb.m_closestHitFraction) {
    btCollisionWorld::LocalRayResult r(o, nullptr, normal, fraction);
    const_cast<Callback&>(cb).addSingleResult(r, true);
  }
  return true;
}

// Whether the layers of two colliders may touch.
bool LayersMayTouch(int a, int b);
}  // namespace sc::physics
