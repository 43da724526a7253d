// Bullet shapes built from collider descriptions, with the object's scale baked in.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsInternal.h"

namespace sc::physics {
namespace {
// Lower limit for box half extents and for radii, so a zero size or scale still gives a shape with
// some thickness.
constexpr float kMinSize = 0.001f;

Vec3 Abs(const Vec3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

// Boxes, spheres and capsules use the absolute scale, while meshes use the signed one so that
// mirroring is kept. The collider's centre is not part of the shape; callers put it in the pose. A
// mesh leaves volume at 0.
BuiltShape BuildShape(const ColliderShape& s, const Vec3& rawScale) {
  BuiltShape out;
  Vec3 scale = Abs(rawScale);
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      // Size (2, 1, 4) at scale (1, -3, 0) gives half extents (1, 1.5, 0), and the next step
      // raises the last to 0.001.
      Vec3 half = Abs(s.size) * scale * 0.5f;
      half = glm::max(Vec3(Finite(half.x, 0.5f), Finite(half.y, 0.5f), Finite(half.z, 0.5f)), Vec3(kMinSize));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Bullet keeps a margin inside the box; small boxes need a smaller one.
      box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
      out.volume = 8 * half.x * half.y * half.z;
      out.shape = std::move(box);
      break;
    }
    case ColliderShape::Kind::Sphere: {
      // A sphere can't be stretched, so the largest axis scale wins: radius 0.5 at scale (1, 2, 1)
      // becomes 1.
      float r = std::max(Finite(std::fabs(s.radius), 0.5f) * std::max({scale.x, scale.y, scale.z}), kMinSize);
      out.shape = std::make_unique<btSphereShape>(r);
      out.volume = 4.18879f * r * r * r;
      break;
    }
    case ColliderShape::Kind::Capsule: {
      int axis = std::clamp(s.direction, 0, 2);
      float axisScale = scale[axis];
      // The two axes across the capsule share one radius, so the larger of their scales is used.
      float sideScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      float r = std::max(Finite(std::fabs(s.radius), 0.5f) * sideScale, kMinSize);
      // The height includes both round caps, while Bullet wants only the cylinder between them.
      // Radius 0.5 and height 2 leave a cylinder of 1; height 0.6 is raised to 1 and leaves 0, a
      // sphere.
      float h = std::max(Finite(std::fabs(s.height), 2.0f) * axisScale, 2 * r);
      float cylinder = h - 2 * r;
      if (axis == 0)
        out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      else if (axis == 2)
        out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      else
        out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
      out.volume = 3.14159f * r * r * cylinder + 4.18879f * r * r * r;
      break;
    }
    case ColliderShape::Kind::Mesh: {
      if (s.mesh && s.mesh->released()) {
        // A drawOnly mesh after its upload: only the GPU has the triangles.
        Log::Error("mesh collider '{}': the mesh is for drawing only and its triangles are gone; no collision",
                   s.mesh->name);
        break;
      }
      if (!s.mesh || s.mesh->indices.size() < 3 || s.mesh->vertices.empty()) break;
      const Mesh& m = *s.mesh;
      auto tris = std::make_unique<btTriangleMesh>(true, false);
      const size_t nv = m.vertices.size();
      size_t skipped = 0;
      // An incomplete triple at the end is ignored: seven indices give two triangles.
      for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        // Indices past the vertex list are dropped, never read.
        if (a >= nv || b >= nv || c >= nv) {
          ++skipped;
          continue;
        }
        tris->addTriangle(ToBt(m.vertices[a] * rawScale), ToBt(m.vertices[b] * rawScale),
                          ToBt(m.vertices[c] * rawScale), false);
      }
      if (skipped) Log::Warning("mesh collider '{}': {} triangles index past the vertices, skipped", m.name, skipped);
      if (tris->getNumTriangles() == 0) break;
      // The Bullet shape points into the triangle data and does not copy it, so both are handed
      // over together and must live equally long.
      out.shape = std::make_unique<btBvhTriangleMeshShape>(tris.get(), true);
      out.triangles = std::move(tris);
      break;
    }
  }
  return out;
}

// For a body the index picks the compound child, whose user pointer holds the link. Other entries
// have a single link, so the index is ignored there.
ColliderLink* LinkAt(const Entry* e, int index) {
  if (!e) return nullptr;
  if (e->kind != EntryKind::Body) return e->link;
  if (!e->compound || index < 0 || index >= e->compound->getNumChildShapes()) return nullptr;
  return static_cast<ColliderLink*>(e->compound->getChildShape(index)->getUserPointer());
}

bool LayersMayTouch(int a, int b) { return Physics::LayersCollide(a, b); }

// Guards the cast in RayBox. A body is never a single box, even with one box collider, because its
// shape is a compound.
bool IsSingleBox(const Entry& e) {
  return e.kind != EntryKind::Body && e.built.shape && e.built.shape->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

// Clips the ray against the three pairs of faces in the box's own space. With half extent 1 and a
// ray from x = -5 to 5, it enters at 0.4 and leaves at 0.6, so the fraction is 0.4 and the normal
// points to -x.
bool RayBox(const btCollisionObject& o, const btVector3& from, const btVector3& to, btScalar& fraction,
            btVector3& normal) {
  const auto* box = static_cast<const btBoxShape*>(o.getCollisionShape());
  const btVector3 half = box->getHalfExtentsWithMargin();
  const btTransform inv = o.getWorldTransform().inverse();
  const btVector3 p = inv * from;
  const btVector3 d = inv.getBasis() * (to - from);
  btScalar enter = 0, exit = 1;
  int axis = -1;
  btScalar side = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces would divide by nearly zero. It misses if it runs outside
    // them; otherwise this axis sets no limit.
    if (std::fabs(d[i]) < 1e-12f) {
      if (p[i] < -half[i] || p[i] > half[i]) return false;
      continue;
    }
    btScalar t1 = (-half[i] - p[i]) / d[i], t2 = (half[i] - p[i]) / d[i];
    btScalar near = std::min(t1, t2), far = std::max(t1, t2);
    // Strictly greater than the starting 0, so a ray that begins inside, or exactly on a face,
    // sets no axis and counts as a miss.
    if (near > enter) {
      enter = near;
      axis = i;
      side = d[i] > 0 ? -1 : 1;
    }
    exit = std::min(exit, far);
    // Also rejects a box behind the start, where exit is negative, and one past the end, where
    // enter is above 1.
    if (enter > exit) return false;
  }
  if (axis < 0) return false;  // starts inside
  btVector3 n(0, 0, 0);
  n[axis] = side;
  fraction = enter;
  normal = o.getWorldTransform().getBasis() * n;
  return true;
}

}  // namespace sc::physics
