/*
 * Drives a Rigidbody chassis with Bullet's raycast vehicle. The setters only store values per
 * wheel; Simulate makes sure a Bullet vehicle exists for the chassis, hands it the settings and
 * inputs, and lets it cast the wheel rays and push the body. The ray results are kept, so wheel()
 * can report pose, contact and ground collider between steps. Adding a wheel or getting a
 * different Bullet body drops the Bullet vehicle, and the next step that can drive builds it again
 * from the stored lists.
 */
#include "engine/physics/RaycastVehicle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsInternal.h"

namespace sc {

using physics::ColliderLink;
using physics::Entry;
using physics::EntryKind;
using physics::FromBt;
using physics::ToBt;

namespace {

// Wheel rays hit what the chassis would collide with: never the chassis itself,
// its own parts, or triggers.
class WheelRaycaster : public btVehicleRaycaster {
 public:
  WheelRaycaster(btDynamicsWorld& world, const btRigidBody& chassis, const Rigidbody& rb)
      : world_(world), chassis_(chassis), rb_(rb) {}

  struct Hit {
    const btCollisionObject* object = nullptr;
    // Index of the compound child or triangle that was hit, -1 when Bullet gave none.
    int child = -1;
  };
  std::vector<Hit> hits;  // one per cast, in wheel order

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    struct Callback : btCollisionWorld::ClosestRayResultCallback {
      Callback(const btVector3& f, const btVector3& t, const btRigidBody& c, const Rigidbody& rb, int layer)
          : ClosestRayResultCallback(f, t), chassis(c), rb(rb), layer(layer) {}
      const btRigidBody& chassis;
      const Rigidbody& rb;
      int layer;
      int child = -1;
      // Filters whole objects; layers wait until the hit child is known. When TakeBoxHit returns
      // true, Bullet's own test of the object is skipped.
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const Entry* e = physics::EntryOf(o);
        if (o == &chassis || !e || !e->solid || e->kind == EntryKind::Trigger || e->rb == &rb) return false;
        return !physics::TakeBoxHit(*this, e, o);
      }
      btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound, Bullet reports the child's index in the triangle field.
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderLink* l = physics::LinkAt(physics::EntryOf(r.m_collisionObject), index);
        // Returning the unchanged fraction drops this hit, so the ray can still find something
        // behind it.
        if (!l || !physics::LayersMayTouch(l->layer, layer)) return m_closestHitFraction;
        // Bullet reports only hits nearer than the last accepted one, so this ends up belonging to
        // the closest.
        child = index;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
      }
    };
    Callback cb(from, to, chassis_, rb_, rb_.object().layer());
    // Exact hits on large ground boxes (see PhysicsQueries.cpp).
    cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    world_.rayTest(from, to, cb);
    Hit hit;
    if (cb.hasHit()) {
      result.m_hitPointInWorld = cb.m_hitPointWorld;
      result.m_hitNormalInWorld = cb.m_hitNormalWorld.safeNormalize();
      result.m_distFraction = cb.m_closestHitFraction;
      hit = {cb.m_collisionObject, cb.child};
    }
    // A miss is stored too, so that entry i stays the ray of wheel i.
    hits.push_back(hit);
    // Bullet takes any non-null pointer as ground contact.
    return hit.object ? const_cast<btCollisionObject*>(hit.object) : nullptr;
  }

 private:
  btDynamicsWorld& world_;
  const btRigidBody& chassis_;
  const Rigidbody& rb_;
};

}  // namespace

struct RaycastVehicle::Impl {
  Ref<Rigidbody> rb;
  std::vector<WheelSettings> wheels;
  // These lists and wheels have the same length and share the wheel index; AddWheel extends them
  // together.
  std::vector<float> engine, brake, steer, grip;
  std::unique_ptr<WheelRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
  const btRigidBody* builtFor = nullptr;
  // Offset from the object's origin to the Bullet body's origin, which lies at the centre of mass.
  Vec3 builtCom{0, 0, 0};
  std::vector<WheelRaycaster::Hit> lastHits;

  void Drop() {
    // The vehicle goes first because it points at the raycaster. Wheel spin and suspension state
    // are lost with it.
    vehicle.reset();
    raycaster.reset();
    builtFor = nullptr;
  }

  // Runs for each wheel on each successful Ensure, so changed settings and a moved centre of mass
  // take effect without a rebuild.
  void ApplySettings(int i) {
    btWheelInfo& w = vehicle->getWheelInfo(i);
    const WheelSettings& s = wheels[static_cast<size_t>(i)];
    // Bullet wants the point relative to the centre of mass: (0.8, 0, 1.2) with the centre at (0,
    // 0.5, 0) becomes (0.8, -0.5, 1.2).
    w.m_chassisConnectionPointCS = ToBt(s.connectionPoint - builtCom);
    w.m_wheelsRadius = std::max(s.radius, 0.01f);
    w.m_suspensionRestLength1 = std::max(s.suspensionRestLength, 0.0f);
    // Bullet takes this one in centimetres, so 0.3 m becomes 30.
    w.m_maxSuspensionTravelCm = std::max(s.maxSuspensionTravel, 0.0f) * 100.0f;
    w.m_suspensionStiffness = s.suspensionStiffness;
    w.m_wheelsDampingCompression = s.dampingCompression;
    w.m_wheelsDampingRelaxation = s.dampingRelaxation;
    w.m_frictionSlip = s.frictionSlip * grip[static_cast<size_t>(i)];
    w.m_rollInfluence = s.rollInfluence;
    w.m_maxSuspensionForce = s.maxSuspensionForce;
    w.m_bIsFrontWheel = s.front;
  }

  // The Bullet vehicle for the chassis as it is now; false while it cannot drive.
  bool Ensure() {
    Rigidbody* r = rb.get();
    if (!r) {
      Drop();
      return false;
    }
    PhysicsWorld* world = physics::WorldImpl::WorldOf(*r);
    if (!world) return false;
    physics::WorldImpl& wi = world->impl();
    wi.PrepareBody(*r);
    Entry* e = physics::WorldImpl::BodyEntry(*r);
    // A body that is out of the world or kinematic cannot drive now, but an existing vehicle is
    // kept for later.
    if (!e || !e->inWorld || e->kinematic) return false;
    btRigidBody* body = e->object.get();
    if (!e->vehicle) {
      // The flag makes ApplyBodySettings keep the chassis awake from now on; the call below does
      // so at once.
      e->vehicle = true;
      body->forceActivationState(DISABLE_DEACTIVATION);
    }
    // Vehicle and raycaster both refer to the old Bullet body, so they cannot be reused for
    // another.
    if (vehicle && builtFor != body) Drop();
    if (!vehicle) {
      raycaster = std::make_unique<WheelRaycaster>(wi.world, *body, *r);
      btRaycastVehicle::btVehicleTuning tuning;
      vehicle = std::make_unique<btRaycastVehicle>(tuning, body, raycaster.get());
      // Axis indices for right, up and forward: X, Y and Z.
      vehicle->setCoordinateSystem(0, 1, 2);
      builtCom = e->com;
      for (const WheelSettings& s : wheels)
        vehicle->addWheel(ToBt(s.connectionPoint - builtCom), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                          s.suspensionRestLength, s.radius, tuning, s.front);
      builtFor = body;
    }
    // The centre of mass can move while the Bullet body stays the same, so it is read again each
    // time.
    builtCom = e->com;
    for (int i = 0; i < vehicle->getNumWheels(); ++i) ApplySettings(i);
    return true;
  }
};

RaycastVehicle::RaycastVehicle(Rigidbody& chassis) : impl_(std::make_unique<Impl>()) { impl_->rb = &chassis; }
RaycastVehicle::~RaycastVehicle() = default;

// Returns the new wheel's index. Inputs start at zero and grip at 1. The rebuild also resets the
// spin of the wheels already there.
int RaycastVehicle::AddWheel(const WheelSettings& settings) {
  impl_->wheels.push_back(settings);
  impl_->engine.push_back(0);
  impl_->brake.push_back(0);
  impl_->steer.push_back(0);
  impl_->grip.push_back(1);
  impl_->Drop();  // rebuilt with the new wheel on the next step
  return static_cast<int>(impl_->wheels.size()) - 1;
}

int RaycastVehicle::wheelCount() const { return static_cast<int>(impl_->wheels.size()); }

// A bad index yields shared default settings, so the reference is valid either way.
const WheelSettings& RaycastVehicle::settings(int wheel) const {
  static const WheelSettings none;
  return wheel >= 0 && wheel < wheelCount() ? impl_->wheels[static_cast<size_t>(wheel)] : none;
}

// Takes effect at the next Simulate; a bad index is ignored.
void RaycastVehicle::SetSettings(int wheel, const WheelSettings& s) {
  if (wheel >= 0 && wheel < wheelCount()) impl_->wheels[static_cast<size_t>(wheel)] = s;
}

namespace {
// A bad index or a non-finite value leaves the old value in place.
void SetAt(std::vector<float>& v, int i, float value) {
  if (i >= 0 && i < static_cast<int>(v.size()) && std::isfinite(value)) v[static_cast<size_t>(i)] = value;
}
}  // namespace

void RaycastVehicle::SetEngineForce(int wheel, float newtons) { SetAt(impl_->engine, wheel, newtons); }
// Negative braking becomes 0. NaN comes through std::max unchanged and is then refused by SetAt.
void RaycastVehicle::SetBrake(int wheel, float newtons) { SetAt(impl_->brake, wheel, std::max(newtons, 0.0f)); }
void RaycastVehicle::SetSteering(int wheel, float degrees) { SetAt(impl_->steer, wheel, degrees); }
void RaycastVehicle::SetGripScale(int wheel, float scale) { SetAt(impl_->grip, wheel, std::max(scale, 0.0f)); }

// Inputs stay in force from step to step until set again. The brake is turned from a force into an
// impulse: 2000 N over 0.02 s is 40 N s.
void RaycastVehicle::Simulate(float dt) {
  Impl& v = *impl_;
  if (dt <= 0 || !v.Ensure()) return;
  for (int i = 0; i < v.vehicle->getNumWheels(); ++i) {
    size_t k = static_cast<size_t>(i);
    v.vehicle->applyEngineForce(v.engine[k], i);
    // Bullet takes the brake as the largest stopping impulse of one step.
    v.vehicle->setBrake(v.brake[k] * dt, i);
    v.vehicle->setSteeringValue(v.steer[k] * math::Deg2Rad, i);
  }
  // updateVehicle casts one ray per wheel and castRay appends, so the list must start empty for
  // the indices to match.
  v.raycaster->hits.clear();
  v.vehicle->updateVehicle(dt);
  v.lastHits = v.raycaster->hits;
}

// Without a chassis or with a bad index the default state is returned. Before the Bullet vehicle
// exists, the wheel is shown in the air at rest length.
WheelState RaycastVehicle::wheel(int index) const {
  WheelState s;
  const Impl& v = *impl_;
  Rigidbody* rb = v.rb.get();
  if (!rb || index < 0 || index >= wheelCount()) return s;
  const WheelSettings& ws = v.wheels[static_cast<size_t>(index)];
  Transform& t = rb->transform();
  Quat chassis = t.rotation();
  s.steerDegrees = v.steer[static_cast<size_t>(index)];
  float length = ws.suspensionRestLength;
  if (v.vehicle && index < v.vehicle->getNumWheels()) {
    const btWheelInfo& w = v.vehicle->getWheelInfo(index);
    s.grounded = w.m_raycastInfo.m_isInContact;
    length = w.m_raycastInfo.m_suspensionLength;
    s.spinDegrees = static_cast<float>(w.m_rotation) * math::Rad2Deg;
    // Bullet's value runs the other way, with 1 for full grip.
    s.skid = 1.0f - std::clamp(static_cast<float>(w.m_skidInfo), 0.0f, 1.0f);
    if (s.grounded) {
      s.contactPoint = FromBt(w.m_raycastInfo.m_contactPointWS);
      s.contactNormal = FromBt(w.m_raycastInfo.m_contactNormalWS);
      float travel = std::max(ws.maxSuspensionTravel, 1e-3f);
      // Length runs from rest + travel (0) to rest - travel (1). With rest and travel both 0.3,
      // lengths 0.6, 0.3 and 0 give 0, 0.5 and 1. The floor on travel avoids dividing by zero.
      s.compression = std::clamp((ws.suspensionRestLength + travel - length) / (2 * travel), 0.0f, 1.0f);
      if (static_cast<size_t>(index) < v.lastHits.size())
        if (const ColliderLink* l = physics::LinkAt(physics::EntryOf(v.lastHits[static_cast<size_t>(index)].object),
                                                    v.lastHits[static_cast<size_t>(index)].child))
          s.ground = l->collider;
    }
  }
  s.suspensionLength = length;
  // The connection point is local to the object, so the centre of mass plays no part here.
  s.position = t.position() + chassis * (ws.connectionPoint + Vec3(0, -length, 0));
  // Applied right to left: spin about the axle, then steering, then the chassis rotation.
  s.rotation = chassis * math::AngleAxis(s.steerDegrees, math::Up) * math::AngleAxis(s.spinDegrees, math::Right);
  return s;
}

// Negative when rolling backwards, 0 when the chassis is gone.
float RaycastVehicle::forwardSpeed() const {
  Rigidbody* rb = impl_->rb.get();
  return rb ? glm::dot(rb->velocity(), rb->transform().forward()) : 0;
}

void RaycastVehicle::ResetWheels() {
  Impl& v = *impl_;
  if (!v.vehicle) return;
  v.vehicle->resetSuspension();
  for (int i = 0; i < v.vehicle->getNumWheels(); ++i) {
    v.vehicle->getWheelInfo(i).m_rotation = 0;
    // Bullet keeps turning an airborne wheel by this amount, so clearing the angle alone would not
    // stop it.
    v.vehicle->getWheelInfo(i).m_deltaRotation = 0;
  }
}

// True once a vehicle is built and its chassis exists; a chassis made kinematic later still
// counts.
bool RaycastVehicle::active() const { return impl_->vehicle != nullptr && impl_->rb; }

}  // namespace sc
