// The physics world's structure: which collider lives in which Bullet object, and
// body settings. The fixed step is in PhysicsStep.cpp, contacts and events in
// PhysicsContacts.cpp, queries in PhysicsQueries.cpp.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsInternal.h"

namespace sc {

using physics::ColliderLink;
using physics::Entry;
using physics::EntryKind;
using physics::ToBt;

namespace {

// Only body entries can be dynamic. The kinematic flag is the entry's copy, refreshed by
// ApplyBodySettings, not the component's live value.
bool Dynamic(const Entry& e) { return e.kind == EntryKind::Body && !e.kinematic; }

// Which Bullet objects may become a pair. Static-static pairs never do; solid
// contacts need a dynamic body; triggers need a body on either side.
bool EntriesMayPair(const Entry& a, const Entry& b) {
  // An entry without shapes, such as a body whose compound is empty, pairs with nothing.
  if (!a.solid || !b.solid) return false;
  // A trigger or mesh below a body has its own entry with the same rb, so this keeps it from
  // meeting its own body.
  if (a.rb && a.rb == b.rb) return false;
  if (!a.rb && !b.rb) return false;
  bool trigger = a.kind == EntryKind::Trigger || b.kind == EntryKind::Trigger;
  // Two kinematic bodies, or a kinematic body and a static collider, stop here. With a trigger on
  // one side the pair goes on.
  if (!trigger && !Dynamic(a) && !Dynamic(b)) return false;
  // Compound children are matched layer by layer in ChildShapesMayTouch.
  if (a.kind != EntryKind::Body && b.kind != EntryKind::Body)
    return physics::LayersMayTouch(a.link->layer, b.link->layer);
  // A body's compound can hold children on several layers, so no single layer could decide the
  // pair here.
  return true;
}

// Takes the place of Bullet's group and mask test in the pair cache. Bullet asks when a pair is
// about to be formed and then keeps the pair, so a change to anything EntriesMayPair reads needs
// the object removed and added again, as ReaddAll and BodyModeChanged do.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Entry* a = physics::EntryOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    const Entry* b = physics::EntryOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return false;
    return EntriesMayPair(*a, *b);
  }
};

// Bullet calls this for shape pairs once a compound is involved. Place and RebuildBody store the
// ColliderLink in each shape's user pointer; a shape without one is let through.
bool ChildShapesMayTouch(const btCollisionShape* s0, const btCollisionShape* s1) {
  auto* a = static_cast<const ColliderLink*>(s0->getUserPointer());
  auto* b = static_cast<const ColliderLink*>(s1->getUserPointer());
  if (!a || !b) return true;
  return physics::LayersMayTouch(a->layer, b->layer);
}

// Bullet multiplies velocity by (1 - damping)^dt, so damping 1 - e^-drag gives a decay of e^(-drag
// * dt). Drag 1 becomes about 0.632 and keeps about 98% of the speed over a 0.02 s step. Zero,
// negative and non-finite drag mean no damping.
float DampingFromDrag(float drag) {
  if (!std::isfinite(drag) || drag <= 0) return 0;
  return std::clamp(1.0f - std::exp(-drag), 0.0f, 1.0f);
}

}  // namespace

// --- Impl: structure ----------------------------------------------------------

physics::WorldImpl::WorldImpl(Scene& s) : scene(s) {
  world.setGravity(ToBt(Physics::gravity()));
  // Bullet then refreshes bounds each step for active objects only, which saves work for static
  // colliders.
  world.setForceUpdateAllAabbs(false);
  filter = std::make_unique<PairFilter>();
  world.getPairCache()->setOverlapFilterCallback(filter.get());
  // These two hooks are Bullet globals shared by all worlds in the process. That works because the
  // function keeps no state and reads only the links of the two shapes.
  gCompoundChildShapePairCallback = ChildShapesMayTouch;
  gCompoundCompoundChildShapePairCallback = ChildShapesMayTouch;
}

// Objects leave the Bullet world before their entries are freed. Components may outlive the world,
// so their pointers back to it are cleared, including those of disabled bodies, whose entries stay
// in the list.
physics::WorldImpl::~WorldImpl() {
  for (auto& e : statics)
    if (e->inWorld) world.removeRigidBody(e->object.get());
  for (auto& e : bodies)
    if (e->inWorld) world.removeRigidBody(e->object.get());
  for (auto& l : links)
    if (l->collider) {
      l->collider->world_ = nullptr;
      l->collider->link_ = nullptr;
    }
  for (auto& e : bodies)
    if (e->rb) {
      e->rb->world_ = nullptr;
      e->rb->home_ = nullptr;
      e->rb->entry_ = nullptr;
    }
}

// Starts at the collider's own object and walks up, so the nearest body wins. A disabled body has
// a null world_ and is passed over, which lets a collider fall through to a body higher up or
// become static.
Rigidbody* physics::WorldImpl::FindOwner(const Collider& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    for (Rigidbody* rb : t->object().GetComponents<Rigidbody>())
      if (rb->world_ && &rb->world_->impl() == this) return rb;
  return nullptr;
}

// Does nothing when the entry is already in. The unforced settings call picks up values changed
// while the body was outside and returns early when they match.
void physics::WorldImpl::AddToWorld(Entry& e) {
  if (e.inWorld) return;
  world.addRigidBody(e.object.get(), 1, -1);
  e.inWorld = true;
  if (e.kind == EntryKind::Body) ApplyBodySettings(e, false);
}

void physics::WorldImpl::RemoveFromWorld(Entry& e) {
  if (!e.inWorld) return;
  world.removeRigidBody(e.object.get());
  e.inWorld = false;
}

// Unlinks a collider from its entry. A body child only leaves the list and marks the body dirty,
// so several removals cost one rebuild in Resolve. An entry of its own is taken out of Bullet
// first and then destroyed, so e is invalid after the erase.
void physics::WorldImpl::Detach(ColliderLink& l) {
  Entry* e = l.entry;
  l.entry = nullptr;
  l.owner = nullptr;
  if (!e) return;
  if (e->kind == EntryKind::Body) {
    e->children.erase(std::remove(e->children.begin(), e->children.end(), &l), e->children.end());
    e->dirty = true;
    return;
  }
  RemoveFromWorld(*e);
  statics.erase(std::remove_if(statics.begin(), statics.end(), [e](auto& p) { return p.get() == e; }), statics.end());
}

// Queues the collider for a fresh Place in the next Resolve. Since Detach edits the body's
// children, callers looping over that list must loop over a copy.
void physics::WorldImpl::MarkPending(ColliderLink& l) {
  Detach(l);
  l.pending = true;
}

// Returns the existing entry or makes one outside the world. Bullet needs some shape and mass at
// construction, so a 0.1 m sphere and 1 kg stand in until RebuildBody sets the real ones. The
// entry is held by unique_ptr, so rb.entry_ stays valid when the vector grows.
Entry* physics::WorldImpl::EnsureBodyEntry(Rigidbody& rb) {
  if (rb.entry_) return rb.entry_;
  auto e = std::make_unique<Entry>();
  e->kind = EntryKind::Body;
  e->rb = &rb;
  e->placeholder = std::make_unique<btSphereShape>(0.1f);
  btRigidBody::btRigidBodyConstructionInfo ci(1.0f, nullptr, e->placeholder.get());
  e->object = std::make_unique<btRigidBody>(ci);
  e->object->setUserPointer(e.get());
  rb.entry_ = e.get();
  bodies.push_back(std::move(e));
  return rb.entry_;
}

// Drops the entry for good, unlike RemoveBody, which keeps it for the next enable. The children
// are detached before the erase, or their links would point at a freed entry.
void physics::WorldImpl::ForgetBody(Rigidbody& rb) {
  Entry* e = rb.entry_;
  if (!e) return;
  RemoveFromWorld(*e);
  for (ColliderLink* l : std::vector<ColliderLink*>(e->children)) MarkPending(*l);
  bodies.erase(std::remove_if(bodies.begin(), bodies.end(), [e](auto& p) { return p.get() == e; }), bodies.end());
  rb.entry_ = nullptr;
  rb.home_ = nullptr;
}

// Places a pending collider: into its body's compound, or into an entry of its own.
void physics::WorldImpl::Place(ColliderLink& l) {
  // Cleared up front, so a collider that yields no shape is not retried on every Resolve.
  l.pending = false;
  Collider& c = *l.collider;
  l.owner = FindOwner(c);
  // The link keeps a snapshot of the collider's settings; the shape is built from these copies,
  // not from the component.
  l.shape = c.shape();
  l.scale = c.transform().lossyScale();
  l.center = c.center;
  l.trigger = c.isTrigger;
  l.layer = c.object().layer();
  l.friction = c.friction;
  l.bounciness = c.bounciness;
  // Triggers and meshes get their own object even below a body. The no-response flag belongs to a
  // whole Bullet object, so a trigger cannot be one child of a solid compound.
  if (l.owner && !l.trigger && l.shape.kind != ColliderShape::Kind::Mesh) {
    Entry* b = EnsureBodyEntry(*l.owner);
    b->children.push_back(&l);
    b->dirty = true;
    l.entry = b;
    return;
  }
  physics::BuiltShape built = physics::BuildShape(l.shape, l.scale);
  if (!built.shape) return;  // nothing to collide with (an empty mesh)
  auto e = std::make_unique<Entry>();
  // The pair filter may run as soon as the object is added, so kind, link, rb and solid must all
  // be set before AddToWorld.
  e->kind = l.trigger ? EntryKind::Trigger : EntryKind::Static;
  e->link = &l;
  e->rb = l.owner;
  e->solid = true;
  e->built = std::move(built);
  e->built.shape->setUserPointer(&l);
  // Mass 0 makes the object immovable for Bullet.
  btRigidBody::btRigidBodyConstructionInfo ci(0.0f, nullptr, e->built.shape.get());
  ci.m_friction = l.friction;
  ci.m_restitution = l.bounciness;
  e->object = std::make_unique<btRigidBody>(ci);
  e->object->setUserPointer(e.get());
  int flags = e->object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
  // Overlaps are still detected, but nothing is pushed.
  if (l.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  e->object->setCollisionFlags(flags);
  // Triggers stay awake so that a resting body inside one keeps reporting stay.
  if (l.trigger) e->object->setActivationState(DISABLE_DEACTIVATION);
  Transform& t = c.transform();
  e->position = t.position();
  e->rotation = t.rotation();
  // The centre is scaled, then rotated, then moved. Centre (0, 1, 0) at scale 2 on an unrotated
  // object at (5, 0, 0) puts the shape at (5, 2, 0).
  e->object->setWorldTransform(ToBt(e->position + e->rotation * (l.center * l.scale), e->rotation));
  l.entry = e.get();
  AddToWorld(*e);
  statics.push_back(std::move(e));
}

// Pose of a collider's shape relative to its body's object (metres, body axes).
void physics::WorldImpl::ChildPose(const ColliderLink& l, const Rigidbody& rb, Vec3& p, Quat& q) {
  const Transform& ct = l.collider->transform();
  // On the body's own object the rotation is exactly identity, without the rounding of the general
  // path.
  if (&ct.object() == &rb.object()) {
    p = l.center * l.scale;
    q = Quat(1, 0, 0, 0);
    return;
  }
  const Transform& bt = rb.transform();
  Quat inv = glm::inverse(bt.rotation());
  Quat cr = ct.rotation();
  // The world offset is turned back into body axes. With the body at (10, 0, 0) turned 90 degrees
  // about Y, a shape centred at (11, 0, 0) gets the offset (0, 0, 1).
  p = inv * (ct.position() + cr * (l.center * l.scale) - bt.position());
  q = glm::normalize(inv * cr);
}

// Builds the body's compound from its children, then settles centre of mass, pose and settings.
// The shape is swapped while the object is out of the world, so no bounds or pairs of the old
// shape remain. A body that is not registered here is rebuilt but not added.
void physics::WorldImpl::RebuildBody(Entry& e) {
  e.dirty = false;
  Rigidbody& rb = *e.rb;
  bool registered = rb.world_ && &rb.world_->impl() == this;
  RemoveFromWorld(e);
  // Ids follow the order colliders were added, so the result does not depend on the order they
  // were placed.
  std::sort(e.children.begin(), e.children.end(), [](auto* a, auto* b) { return a->id < b->id; });

  std::vector<physics::BuiltShape> shapes;
  float volume = 0;
  Vec3 weighted{0, 0, 0};
  for (ColliderLink* l : e.children) {
    physics::BuiltShape s = physics::BuildShape(l->shape, l->scale);
    // Children without a shape are skipped, so shapes can be shorter than children.
    if (!s.shape) continue;
    s.shape->setUserPointer(l);
    ChildPose(*l, rb, l->childPosition, l->childRotation);
    // The floor gives flat shapes some weight and keeps the division below away from zero.
    float v = std::max(s.volume, 1e-6f);
    volume += v;
    weighted += l->childPosition * v;
    shapes.push_back(std::move(s));
  }
  // A centre set by the user wins; otherwise it is the volume-weighted mean. Volume 1 at x = 0 and
  // volume 3 at x = 2 give x = 1.5.
  Vec3 com = rb.centerOfMassSet_ ? rb.centerOfMass_ : (volume > 0 ? weighted / volume : Vec3(0));
  if (!rb.centerOfMassSet_) rb.centerOfMass_ = com;

  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(shapes.size()));
  size_t si = 0;
  for (ColliderLink* l : e.children) {
    // Steps through both lists in the same order. With children A, B, C and no shape for B, shapes
    // holds A and C: B fails the pointer test and C then matches index 1.
    if (si >= shapes.size() || shapes[si].shape->getUserPointer() != l) continue;
    // Bullet takes the object's origin as the centre of mass, so each child is shifted by -com.
    compound->addChildShape(ToBt(l->childPosition - com, l->childRotation), shapes[si].shape.get());
    ++si;
  }
  e.solid = compound->getNumChildShapes() > 0;
  e.sweepThreshold = INFINITY;
  if (e.solid) {
    btVector3 lo, hi;
    compound->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 size = hi - lo;
    // Half the smallest side: a body of 2 x 1 x 4 m gets 0.5. Without shapes the threshold stays
    // infinite.
    e.sweepThreshold = 0.5f * std::min({size.x(), size.y(), size.z()});
  }
  // The object is pointed at the new shape before the assignments below free the old compound and
  // its children.
  e.object->setCollisionShape(e.solid ? static_cast<btCollisionShape*>(compound.get()) : e.placeholder.get());
  e.compound = std::move(compound);
  e.childShapes = std::move(shapes);
  e.com = com;
  // A Bullet object has one friction and one restitution, so the child with the lowest id supplies
  // both.
  if (!e.children.empty()) {
    e.object->setFriction(e.children.front()->friction);
    e.object->setRestitution(e.children.front()->bounciness);
  }
  Transform& t = rb.transform();
  e.position = t.position();
  e.rotation = t.rotation();
  btTransform pose = ToBt(e.position + e.rotation * com, e.rotation);
  e.object->setWorldTransform(pose);
  // Bullet works out a kinematic body's velocity from the gap between these two poses, so a jump
  // in only one of them would count as speed.
  e.object->setInterpolationWorldTransform(pose);
  // Forced because the inertia depends on the new shape even when no setting changed.
  ApplyBodySettings(e, true);
  if (registered) AddToWorld(e);
}

// Copies the component's settings to Bullet when they differ from the entry's copies or when
// forced. The early return also matters for sleep: going on would wake a resting dynamic body.
void physics::WorldImpl::ApplyBodySettings(Entry& e, bool force) {
  Rigidbody& rb = *e.rb;
  btRigidBody& b = *e.object;
  bool gravity = rb.useGravity;
  bool changed = force || e.kinematic != rb.kinematic_ || e.mass != rb.mass || e.drag != rb.drag ||
                 e.angularDrag != rb.angularDrag || e.useGravity != int(gravity) || e.constraints != rb.constraints;
  if (!changed) return;
  e.kinematic = rb.kinematic_;
  e.mass = rb.mass;
  e.drag = rb.drag;
  e.angularDrag = rb.angularDrag;
  e.useGravity = gravity;
  e.constraints = rb.constraints;

  // Both mode flags are cleared first, because Bullet's setMassProps raises the static flag for
  // mass 0.
  int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (e.kinematic) {
    b.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    b.setMassProps(0, btVector3(0, 0, 0));
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    // A plain setActivationState cannot leave DISABLE_DEACTIVATION, so the forced form is used
    // throughout this method.
    b.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    b.setCollisionFlags(flags);
    // Mass 0 would mean static to Bullet, so zero and negative masses become 1e-4. NaN and
    // infinity become 1.
    float m = std::isfinite(rb.mass) ? std::max(rb.mass, 1e-4f) : 1.0f;
    btVector3 inertia(0, 0, 0);
    b.getCollisionShape()->calculateLocalInertia(m, inertia);
    b.setMassProps(m, inertia);
    // Uses the object's current orientation, so RebuildBody sets the pose before calling here.
    b.updateInertiaTensor();
    if (e.vehicle)
      b.forceActivationState(DISABLE_DEACTIVATION);
    else if (b.getActivationState() == DISABLE_DEACTIVATION)
      b.forceActivationState(ACTIVE_TAG);
  }
  b.setDamping(DampingFromDrag(rb.drag), DampingFromDrag(rb.angularDrag));
  if (!gravity || e.kinematic) {
    // Without this flag Bullet would give the body the world's gravity again when it is added or
    // the world's gravity changes.
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.setGravity(btVector3(0, 0, 0));
  } else {
    b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    // Comes after the mass, because Bullet stores gravity as a force worked out from it.
    b.setGravity(world.getGravity());
  }
  auto axis = [&](RigidbodyConstraints f) { return HasConstraint(rb.constraints, f) ? 0.0f : 1.0f; };
  b.setLinearFactor(btVector3(axis(RigidbodyConstraints::FreezePositionX), axis(RigidbodyConstraints::FreezePositionY),
                              axis(RigidbodyConstraints::FreezePositionZ)));
  b.setAngularFactor(btVector3(axis(RigidbodyConstraints::FreezeRotationX), axis(RigidbodyConstraints::FreezeRotationY),
                               axis(RigidbodyConstraints::FreezeRotationZ)));
  // A sleeping body would otherwise ignore the change, for example hang in the air after gravity
  // is switched on.
  if (!e.kinematic) b.activate(true);
}

// Colliders are placed before bodies are rebuilt because Place can create a body entry and marks
// it dirty. Ten new colliders on one body thus cost one rebuild.
void physics::WorldImpl::Resolve() {
  bool any = false;
  for (auto& l : links)
    if (l->pending) {
      Place(*l);
      any = true;
    }
  for (auto& e : bodies)
    if (e->dirty) {
      RebuildBody(*e);
      any = true;
    }
  (void)any;
}

// Taking each object out and back makes Bullet ask the pair filter again, so pairs formed under
// the old layer matrix do not linger.
void physics::WorldImpl::ReaddAll() {
  for (auto& e : statics)
    if (e->inWorld) {
      RemoveFromWorld(*e);
      AddToWorld(*e);
    }
  for (auto& e : bodies)
    if (e->inWorld) {
      RemoveFromWorld(*e);
      AddToWorld(*e);
      // Forced, since the world's gravity is not among the values ApplyBodySettings compares.
      ApplyBodySettings(*e, true);
    }
}

btRigidBody* physics::WorldImpl::BodyObject(const Rigidbody& rb) const {
  // The Bullet body exists from the moment the component is enabled, even before
  // its colliders are placed, so velocities set at once are kept.
  Entry* e = rb.entry_;
  return e && rb.world_ ? e->object.get() : nullptr;
}

// --- PhysicsWorld ---------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Active() { return Engine::ActiveScene().FindSystem<PhysicsWorld>(); }

long PhysicsWorld::stepCount() const { return impl_->steps; }
int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->links.size()); }
// Counts bodies now in the Bullet world. Entries of disabled bodies, or of bodies not yet
// resolved, are in the list but not counted.
int PhysicsWorld::bodyCount() const {
  int n = 0;
  for (auto& e : impl_->bodies) n += e->inWorld ? 1 : 0;
  return n;
}

// Only queues the collider; its shape is built in the next Resolve. A collider that already has a
// world is ignored.
void PhysicsWorld::AddCollider(Collider& c) {
  if (c.world_) return;
  auto l = std::make_unique<ColliderLink>();
  l->id = impl_->nextId++;
  l->collider = &c;
  l->pending = true;
  c.world_ = this;
  c.link_ = l.get();
  impl_->links.push_back(std::move(l));
}

void PhysicsWorld::RemoveCollider(Collider& c, bool report) {
  ColliderLink* l = c.link_;
  if (c.world_ != this || !l) return;
  // Reported while the link still has its entry; Detach clears that, and the erase below destroys
  // the link itself.
  impl_->ReportRemoval(*l, report);
  impl_->Detach(*l);
  c.world_ = nullptr;
  c.link_ = nullptr;
  auto& links = impl_->links;
  links.erase(std::remove_if(links.begin(), links.end(), [l](auto& p) { return p.get() == l; }), links.end());
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
  if (rb.world_) return;
  // The entry belongs to the world that made it, so a body coming from another world gives up the
  // old one first.
  if (rb.home_ && rb.home_ != this) rb.home_->impl().ForgetBody(rb);
  rb.world_ = this;
  rb.home_ = this;
  Entry* e = impl_->EnsureBodyEntry(rb);
  // Velocities set on the component before it was enabled carry over; angular velocity changes
  // from degrees to radians.
  e->object->setLinearVelocity(ToBt(rb.velocity_));
  e->object->setAngularVelocity(ToBt(rb.angularVelocity_ * math::Deg2Rad));
  // Even a body without colliders needs this, since only RebuildBody brings it into the world.
  e->dirty = true;
  // Colliders below the body now move with it.
  for (auto& l : impl_->links)
    if (l->collider->transform().IsChildOf(rb.transform())) impl_->MarkPending(*l);
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
  if (rb.world_ != this) return;
  Entry* e = rb.entry_;
  // Cleared before anything is marked pending, so FindOwner will pass this body over when its
  // colliders are placed again.
  rb.world_ = nullptr;
  // A body that comes back starts at rest.
  rb.velocity_ = rb.angularVelocity_ = Vec3(0);
  rb.pendingForce_ = rb.pendingTorque_ = Vec3(0);
  if (!e) return;
  impl_->RemoveFromWorld(*e);
  for (ColliderLink* l : std::vector<ColliderLink*>(e->children)) impl_->MarkPending(*l);
  // Catches the triggers and meshes that moved with the body but had entries of their own.
  for (auto& l : impl_->links)
    if (l->owner == &rb) impl_->MarkPending(*l);
  // Detaching the children marked the entry dirty, but a body outside the world needs no rebuild.
  // AddBody marks it again if it returns.
  e->dirty = false;
}

// The pair filter depends on the kinematic flag, so the body is taken out and added again. A
// kinematic body resting on static ground has no pair with it, and needs one once it turns
// dynamic. The body restarts at rest from its object's pose.
void PhysicsWorld::BodyModeChanged(Rigidbody& rb) {
  Entry* e = rb.entry_;
  if (!e || rb.world_ != this) return;
  bool was = e->inWorld;
  impl_->RemoveFromWorld(*e);
  impl_->ApplyBodySettings(*e, true);
  e->object->setLinearVelocity(btVector3(0, 0, 0));
  e->object->setAngularVelocity(btVector3(0, 0, 0));
  Transform& t = rb.transform();
  e->position = t.position();
  e->rotation = t.rotation();
  btTransform pose = ToBt(e->position + e->rotation * e->com, e->rotation);
  e->object->setWorldTransform(pose);
  e->object->setInterpolationWorldTransform(pose);
  if (was) impl_->AddToWorld(*e);
}

void PhysicsWorld::SettingsChanged() {
  // Set first, because ReaddAll passes the world's gravity on to each body.
  impl_->world.setGravity(ToBt(Physics::gravity()));
  impl_->ReaddAll();
}

}  // namespace sc
