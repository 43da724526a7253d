#pragma once
// Physics queries and settings on the active scene's physics world, and the one
// header that brings in every physics component.
//
//   RaycastHit hit;
//   if (Physics::Raycast(muzzle.position(), muzzle.forward(), hit, range)) ...
//   for (Collider* c : Physics::OverlapSphere(p, sightRange, Layers::Mask(Layers::Player))) ...
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace sc {

class Transform;
class SceneObject;

struct RaycastHit {
  Collider* collider = nullptr;
  SceneObject* object = nullptr;   // the collider's object
  Rigidbody* rigidbody = nullptr;  // body the collider moves with, or null
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
  Transform* transform = nullptr;  // the collider's transform
};

class Physics {
 public:
  // First collider along the ray within maxDistance. `dir` need not be unit length
  // (a zero direction hits nothing). Triggers are skipped unless hitTriggers.
  static bool Raycast(const Vec3& origin, const Vec3& dir, RaycastHit& hit, float maxDistance = INFINITY,
                      int layerMask = Layers::DefaultRaycastLayers, bool hitTriggers = false);
  static bool Raycast(const Vec3& origin, const Vec3& dir, float maxDistance = INFINITY,
                      int layerMask = Layers::DefaultRaycastLayers, bool hitTriggers = false);
  // Every collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& dir, float maxDistance = INFINITY,
                                            int layerMask = Layers::DefaultRaycastLayers, bool hitTriggers = false);
  // Colliders touching or inside the sphere, each once.
  static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, int layerMask = Layers::AllLayers,
                                              bool hitTriggers = true);
  // The same into `out` (emptied first, its memory reused): for a check made every frame.
  static void OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out,
                            int layerMask = Layers::AllLayers, bool hitTriggers = true);

  // Layer collision matrix (all pairs collide by default). It applies to contacts
  // and triggers; queries use their own masks.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  static bool LayersCollide(int a, int b) { return !GetIgnoreLayerCollision(a, b); }

  static Vec3 gravity();
  static void SetGravity(const Vec3& g);

  // Pushes transforms moved by hand into the world now (queries otherwise see the
  // world as it was at the last step or the first query of this frame).
  static void SyncTransforms();
  // Default matrix and gravity (tests).
  static void ResetSettings();
};

}  // namespace sc
