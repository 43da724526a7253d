// The fixed step: poses into Bullet, one Bullet step, poses back out, then the
// contact callbacks.
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsInternal.h"

namespace sc {

using physics::ColliderLink;

namespace {
// Allows for rounding: positions within about 0.00001 units count as equal. The absolute value is
// needed because q and -q are the same rotation.
bool SamePose(const Vec3& p0, const Quat& q0, const Vec3& p1, const Quat& q1) {
  Vec3 d = p0 - p1;
  if (glm::dot(d, d) > 1e-10f) return false;
  return std::fabs(glm::dot(q0, q1)) > 1.0f - 1e-7f;
}

// Compares the live collider with what the world last built from it. The link's collider must not
// be null.
bool LinkChanged(const ColliderLink& l) {
  const Collider& c = *l.collider;
  return c.isTrigger != l.trigger || c.center != l.center || c.object().layer() != l.layer ||
         c.friction != l.friction || c.bounciness != l.bounciness || c.transform().lossyScale() != l.scale ||
         !(c.shape() == l.shape);
}
}  // namespace

// The costly look for changed colliders runs only before a fixed step; queries pass false and just
// move poses. Changed links are rebuilt first, so the loop below walks the new entries.
void physics::WorldImpl::SyncStatics(bool checkShapes) {
  if (checkShapes) {
    std::vector<ColliderLink*> changed;
    for (auto& l : links)
      if (!l->pending && l->collider && LinkChanged(*l)) changed.push_back(l.get());
    for (ColliderLink* l : changed) MarkPending(*l);
    if (!changed.empty()) Resolve();
  }
  for (auto& e : statics) {
    const ColliderLink& l = *e->link;
    Transform& t = l.collider->transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
    if (p == e->position && q == e->rotation) continue;
    e->position = p;
    e->rotation = q;
    // The centre is scaled, then rotated, then added. With centre (0, 1, 0), scale (1, 2, 1), no
    // rotation and position (3, 0, 0), the object sits at (3, 2, 0).
    e->object->setWorldTransform(ToBt(p + q * (l.center * l.scale), q));
    // The broadphase keeps its own bounds, and without this a query before the next step would
    // look for the object at its old place.
    if (e->inWorld) world.updateSingleAabb(e->object.get());
  }
}

// Pushes a body's transform (or its pending move) into Bullet before a step or a
// query. Forces are applied only before a step.
void physics::WorldImpl::SyncBodyPose(Entry& e, bool beforeStep) {
  Rigidbody& rb = *e.rb;
  btRigidBody& b = *e.object;
  Transform& t = rb.transform();
  // Compound children on other objects (turrets, doors) follow their transforms.
  bool childMoved = false;
  for (int i = 0; i < static_cast<int>(e.children.size()) && e.compound && i < e.compound->getNumChildShapes(); ++i) {
    ColliderLink* l = physics::LinkAt(&e, i);
    if (!l || &l->collider->object() == &rb.object()) continue;
    Vec3 p;
    Quat q;
    ChildPose(*l, rb, p, q);
    if (p == l->childPosition && q == l->childRotation) continue;
    l->childPosition = p;
    l->childRotation = q;
    // The compound's origin is the centre of mass, so com is subtracted from the child's position.
    // Passing false puts off the bounds, which are recomputed once after the loop.
    e.compound->updateChildTransform(i, ToBt(p - e.com, q), false);
    childMoved = true;
  }
  if (childMoved) e.compound->recalculateLocalAabb();

  // A pending move wins over the transform, separately for position and rotation.
  Vec3 p = rb.hasMovePosition_ ? rb.movePosition_ : t.position();
  Quat q = rb.hasMoveRotation_ ? rb.moveRotation_ : t.rotation();
  if (e.kinematic) {
    // Bullet turns the jump from the last step into a velocity that pushes others.
    btTransform pose = ToBt(p + q * e.com, q);
    // Holds the pose of the last step. It is left alone in this branch because Bullet gets the
    // kinematic velocity from the difference between it and the new pose.
    const btTransform& last = b.getInterpolationWorldTransform();
    if (beforeStep && (pose.getOrigin() - last.getOrigin()).length() > e.sweepThreshold) {
      e.sweep = true;
      e.sweepFrom = last;
      e.sweepTo = pose;
    }
    b.setWorldTransform(pose);
    if (!beforeStep) world.updateSingleAabb(&b);
    return;
  }
  // e.position and e.rotation hold the pose last written out, so a difference means that something
  // other than the simulation moved the transform.
  bool moved = rb.hasMovePosition_ || rb.hasMoveRotation_ || !SamePose(p, q, e.position, e.rotation);
  if (moved) {
    btTransform pose = ToBt(p + q * e.com, q);
    if ((pose.getOrigin() - b.getWorldTransform().getOrigin()).length() > e.sweepThreshold) {
      e.sweep = true;
      e.sweepFrom = b.getWorldTransform();
      e.sweepTo = pose;
    }
    b.setWorldTransform(pose);
    // Both transforms are set, so a jump of a dynamic body is not taken for motion. Waking it lets
    // a sleeping body react at its new place.
    b.setInterpolationWorldTransform(pose);
    b.activate(true);
    world.updateSingleAabb(&b);
    e.position = p;
    e.rotation = q;
    if (rb.hasMovePosition_ || rb.hasMoveRotation_) t.SetPositionAndRotation(p, q);
  }
  // Queries leave pending moves and forces waiting. Only a step uses them up, so each force is
  // applied once however many queries come before it.
  if (beforeStep) {
    rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
    if (rb.pendingForce_ != Vec3(0) || rb.pendingTorque_ != Vec3(0)) {
      b.applyCentralForce(ToBt(rb.pendingForce_));
      b.applyTorque(ToBt(rb.pendingTorque_));
      b.activate(true);
      rb.pendingForce_ = rb.pendingTorque_ = Vec3(0);
    }
  }
}

void physics::WorldImpl::SyncBodiesBeforeStep() {
  for (auto& e : bodies) {
    if (!e->inWorld) continue;
    ApplyBodySettings(*e, false);
    SyncBodyPose(*e, true);
    // Taken just before the step, since the solver changes these velocities when bodies collide.
    e->preLinear = FromBt(e->object->getLinearVelocity());
    e->preAngular = FromBt(e->object->getAngularVelocity());
  }
}

// Brings one dynamic body up to date without the once-a-frame limit of SyncFrame. Kinematic bodies
// are left out.
void physics::WorldImpl::PrepareBody(Rigidbody& rb) {
  Resolve();
  if (Entry* e = rb.entry_; e && e->inWorld && !e->kinematic) SyncBodyPose(*e, false);
}

void physics::WorldImpl::WriteBackBodies() {
  for (auto& ep : bodies) {
    Entry& e = *ep;
    if (!e.inWorld) continue;
    Rigidbody& rb = *e.rb;
    Transform& t = rb.transform();
    if (e.kinematic) {
      // The transform leads a kinematic body, so nothing is read from Bullet; only a pending move
      // is written out.
      if (rb.hasMovePosition_ || rb.hasMoveRotation_) {
        Vec3 p = rb.hasMovePosition_ ? rb.movePosition_ : t.position();
        Quat q = rb.hasMoveRotation_ ? rb.moveRotation_ : t.rotation();
        t.SetPositionAndRotation(p, q);
        rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
      }
      continue;
    }
    btRigidBody& b = *e.object;
    // A sleeping body has not moved, so its transform is left untouched.
    if (!b.isActive()) continue;
    const btTransform& w = b.getWorldTransform();
    Quat q = FromBt(w.getRotation());
    // Undoes the centre of mass offset used when the pose went in: origin (5, 1, 0) with com (0,
    // 1, 0) and no rotation gives (5, 0, 0).
    Vec3 p = FromBt(w.getOrigin()) - q * e.com;
    // Frozen axes hold exactly, whatever the solver did.
    bool corrected = false;
    for (int axis = 0; axis < 3; ++axis) {
      auto flag = static_cast<RigidbodyConstraints>(1u << (1 + axis));
      if (HasConstraint(rb.constraints, flag) && p[axis] != e.position[axis]) {
        p[axis] = e.position[axis];
        corrected = true;
      }
    }
    if (HasConstraint(rb.constraints, RigidbodyConstraints::FreezeRotation) && q != e.rotation) {
      q = e.rotation;
      corrected = true;
    }
    // Bullet gets the corrected pose too, or drift along a frozen axis would carry over into the
    // next step.
    if (corrected) b.setWorldTransform(ToBt(p + q * e.com, q));
    t.SetPositionAndRotation(p, q);
    // Read back from the transform, so the next SamePose check compares with the values the
    // transform itself returns.
    e.position = t.position();
    e.rotation = t.rotation();
  }
}

// Structural changes are resolved on every call, but poses go in once per frame. A transform moved
// after the frame's first query stays unseen until SyncTransforms or the next step.
void physics::WorldImpl::SyncFrame() {
  Resolve();
  if (syncedFrame == Time::frameCount()) return;
  syncedFrame = Time::frameCount();
  SyncStatics(false);
  for (auto& e : bodies)
    if (e->inWorld) SyncBodyPose(*e, false);
}

// The order matters: rebuilt colliders and poses go in before the step, and results come out
// before the callbacks, so these see the moved transforms.
void PhysicsWorld::FixedStep(float dt) {
  Impl& w = *impl_;
  w.Resolve();
  w.SyncStatics(true);
  w.SyncBodiesBeforeStep();
  w.lastStep = dt;
  // With 0 substeps Bullet advances by exactly dt in one step and does not split time into its own
  // fixed steps.
  w.world.stepSimulation(dt, 0);
  w.WriteBackBodies();
  ++w.steps;
  // Marks the frame as synced, so queries made in the callbacks don't push every pose again.
  w.syncedFrame = Time::frameCount();
  w.ScanContactsAndDispatch();
}

void PhysicsWorld::SyncTransforms() {
  // No frame has this number, so the call below can't return early.
  impl_->syncedFrame = -1;
  impl_->SyncFrame();
}

}  // namespace sc
