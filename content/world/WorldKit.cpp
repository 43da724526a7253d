#include "content/world/WorldKit.h"

#include <cmath>

#include "content/art/Art.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace sc::content {
namespace {

// Grows `lo`/`hi` (in `root`'s space) by the meshes below `o`.
void GrowBounds(const Transform& root, const SceneObject& o, Vec3& lo, Vec3& hi) {
  if (auto* r = o.GetComponent<MeshRenderer>(); r && r->mesh && r->mesh->vertexCount() != 0) {
    Vec3 a = r->mesh->boundsMin(), b = r->mesh->boundsMax();
    for (int i = 0; i < 8; ++i) {
      Vec3 corner{(i & 1) ? b.x : a.x, (i & 2) ? b.y : a.y, (i & 4) ? b.z : a.z};
      Vec3 p = root.InverseTransformPoint(o.transform().TransformPoint(corner));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  for (Transform* c : o.transform().children()) GrowBounds(root, c->object(), lo, hi);
}

}  // namespace

void Place(SceneObject* o, Vec3 pos, float yaw) {
  if (o) o->transform().SetPositionAndRotation(pos, math::Euler(0, yaw, 0));
}

// A box collider around a whole model (buildings, props, rocks): the vehicles
// bump into it instead of driving through.
SceneObject* Solid(SceneObject* o, float shrink) {
  if (!o) return o;
  Vec3 lo(1e9f), hi(-1e9f);
  GrowBounds(o->transform(), *o, lo, hi);
  if (lo.x > hi.x) return o;
  auto* box = o->AddComponent<BoxCollider>();
  box->center = (lo + hi) * 0.5f;
  box->size = (hi - lo) * Vec3(shrink, 1, shrink);
  return o;
}

// A tree stops a vehicle at its trunk; the canopy above is not in the way.
SceneObject* Trunk(SceneObject* o) {
  if (!o) return o;
  auto* box = o->AddComponent<BoxCollider>();
  box->center = {0, 1.5f, 0};
  box->size = {0.8f, 3, 0.8f};
  return o;
}

// A fence line from `a` to `b` on the ground: posts every 3 m and two rails, one
// collider along it.
void Fence(Scene& s, Transform* parent, Vec2 a, Vec2 b) {
  MeshBuilder m("fence");
  Vec2 d = b - a;
  float len = glm::length(d);
  m.SetColor(art::paint::SteelDark);
  for (float t = 0; t <= len; t += 3) m.AddBox({0, 1, t - len * 0.5f}, {0.15f, 2, 0.15f});
  m.SetColor(art::paint::Steel);
  m.AddBox({0, 1.8f, 0}, {0.06f, 0.08f, len});
  m.AddBox({0, 0.9f, 0}, {0.06f, 0.08f, len});
  SceneObject* f = art::MeshObject(s, parent, "Fence", m.BuildDrawOnly());
  Place(f, {(a.x + b.x) * 0.5f, 0, (a.y + b.y) * 0.5f}, std::atan2(d.x, d.y) * math::Rad2Deg);
  auto* box = f->AddComponent<BoxCollider>();
  box->center = {0, 1, 0};
  box->size = {0.3f, 2, len};
}

}  // namespace sc::content
