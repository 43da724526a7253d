/*
 * Forwards queries to the active scene's world, with an empty result when there is none, and holds
 * the gravity and layer matrix that all scenes share. The setters store the new value first and
 * then call SettingsChanged() on the world of each live scene that has one.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <bitset>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace sc {
namespace {
struct Settings {
  std::bitset<size_t{32} * 32> ignored;  // layer pairs
  Vec3 gravity{0, -9.81f, 0};
};
// Built on first use, so it is ready even for a call made during static initialisation.
Settings& S() {
  static Settings s;
  return s;
}
bool ValidLayer(int l) { return l >= 0 && l < 32; }

void NotifyWorlds() {
  for (Scene* s : Engine::LiveScenes())
    if (auto* w = s->FindSystem<PhysicsWorld>()) w->SettingsChanged();
}
}  // namespace

bool Physics::Raycast(const Vec3& origin, const Vec3& dir, RaycastHit& hit, float maxDistance, int layerMask,
                      bool hitTriggers) {
  // Reset first, so that without an active world the caller does not keep a hit from an earlier
  // query.
  hit = RaycastHit{};
  auto* w = PhysicsWorld::Active();
  return w && w->Raycast(origin, dir, hit, maxDistance, layerMask, hitTriggers);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& dir, float maxDistance, int layerMask, bool hitTriggers) {
  RaycastHit hit;
  return Raycast(origin, dir, hit, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& dir, float maxDistance, int layerMask,
                                            bool hitTriggers) {
  auto* w = PhysicsWorld::Active();
  return w ? w->RaycastAll(origin, dir, maxDistance, layerMask, hitTriggers) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, int layerMask, bool hitTriggers) {
  auto* w = PhysicsWorld::Active();
  return w ? w->OverlapSphere(center, radius, layerMask, hitTriggers) : std::vector<Collider*>{};
}

void Physics::OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out, int layerMask,
                            bool hitTriggers) {
  out.clear();
  if (auto* w = PhysicsWorld::Active()) w->OverlapSphere(center, radius, out, layerMask, hitTriggers);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  // A call that changes nothing stops here and spares the worlds a notification.
  if (!ValidLayer(a) || !ValidLayer(b) || GetIgnoreLayerCollision(a, b) == ignore) return;
  // Both orders are stored so that lookups need not sort the layers: 8 and 9 set bits 265 and 296.
  S().ignored[a * 32 + b] = ignore;
  S().ignored[b * 32 + a] = ignore;
  NotifyWorlds();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  // Objects on a layer outside 0..31 touch nothing.
  if (!ValidLayer(a) || !ValidLayer(b)) return true;
  return S().ignored[a * 32 + b];
}

Vec3 Physics::gravity() { return S().gravity; }

void Physics::SetGravity(const Vec3& g) {
  // A NaN or infinity in one component carries into the sum, so one test covers all three. The old
  // gravity then stays.
  if (!std::isfinite(g.x + g.y + g.z)) return;
  S().gravity = g;
  NotifyWorlds();
}

void Physics::SyncTransforms() {
  if (auto* w = PhysicsWorld::Active()) w->SyncTransforms();
}

void Physics::ResetSettings() {
  S() = Settings{};
  NotifyWorlds();
}

}  // namespace sc
