#pragma once
// The physics world of one scene, on Bullet. It is created the first time a collider
// or body of the scene is enabled and stepped in the engine's fixed step (0.02 s):
//
//   1. pending additions and removals are resolved; static colliders, triggers and
//      kinematic bodies take their object's pose, dynamic bodies moved by hand jump
//      to their new pose;
//   2. Bullet steps once;
//   3. dynamic bodies write their object's world pose;
//   4. trigger enter / stay / exit and collision enter are delivered, per collider
//      pair, to the enabled components of both sides (each collider's object and
//      the object of the body it moves with).
//
// Who meets whom: two static colliders never; a solid contact needs a dynamic body
// on one side; a trigger needs a body (kinematic will do) on either side; the layer
// matrix applies to both. A body that jumps farther than half its size in one step
// (a shell moved by its script) is swept so it still reports what it hit. A
// collider leaving the world (disabled, deactivated, destroyed) sends the exits of
// the triggers it was in at once; a scene being torn down sends none.
//
// Components reach it through Collider, Rigidbody and the static Physics API.
#include <memory>

#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"

namespace sc {

namespace physics {
struct WorldImpl;
}

class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  void FixedStep(float dt) override;

  // The world of a scene, made on first use.
  static PhysicsWorld& Of(Scene& scene) { return scene.GetSystem<PhysicsWorld>(); }
  // The active scene's world, or null when it has none.
  static PhysicsWorld* Active();

  bool Raycast(const Vec3& origin, const Vec3& dir, RaycastHit& hit, float maxDistance, int layerMask,
               bool hitTriggers);
  std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& dir, float maxDistance, int layerMask,
                                     bool hitTriggers);
  std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, int layerMask, bool hitTriggers);
  void OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out, int layerMask, bool hitTriggers);
  void SyncTransforms();

  // Counters for tests and benchmarks.
  long stepCount() const;
  int colliderCount() const;
  int bodyCount() const;

  // Component side.
  void AddCollider(Collider& c);
  // `report`: send trigger exits (not from a destructor).
  void RemoveCollider(Collider& c, bool report = true);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  void BodyModeChanged(Rigidbody& rb);
  // Collision matrix or gravity changed.
  void SettingsChanged();

  using Impl = physics::WorldImpl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace sc
