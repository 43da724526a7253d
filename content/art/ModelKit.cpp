#include "content/art/ModelKit.h"

#include <map>

#include "engine/core/SceneObject.h"

namespace sc::art::kit {

SceneObject* Node(Scene& s, Transform* parent, const std::string& name, Vec3 pos, Quat rot) {
  SceneObject* o = s.CreateObject(name, parent);
  o->transform().SetLocalPosition(pos);
  o->transform().SetLocalRotation(rot);
  return o;
}

SceneObject* Part(Scene& s, Transform* parent, const std::string& name, MeshRef mesh, Vec3 pos, Quat rot) {
  SceneObject* o = Node(s, parent, name, pos, rot);
  o->AddComponent<MeshRenderer>()->mesh = std::move(mesh);
  return o;
}

namespace {
// One mesh per key for the whole run; `lodBuild`, when given, makes its stand-in.
MeshRef CachedMesh(const std::string& key, const std::function<void(MeshBuilder&)>& build,
                   const std::function<void(MeshBuilder&)>* lodBuild, float belowPixels) {
  static std::map<std::string, MeshRef> cache;
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  MeshBuilder b(key);
  build(b);
  // Model parts are only drawn (their colliders are boxes and spheres sized
  // from the bounds, which a release keeps): the renderer lets go of the arrays
  // once they are on the GPU, for every copy spawned later too.
  auto m = std::make_shared<Mesh>(*b.BuildDrawOnly());
  if (lodBuild) {
    MeshBuilder plain(key + "_far");
    (*lodBuild)(plain);
    m->lod = plain.BuildDrawOnly();
    m->lodBelowPixels = belowPixels;
  }
  cache.emplace(key, m);
  return m;
}
}  // namespace

MeshRef Cached(const std::string& key, const std::function<void(MeshBuilder&)>& build) {
  return CachedMesh(key, build, nullptr, 0);
}

MeshRef CachedWithLod(const std::string& key, const std::function<void(MeshBuilder&)>& build,
                      const std::function<void(MeshBuilder&)>& lodBuild, float belowPixels) {
  return CachedMesh(key, build, &lodBuild, belowPixels);
}

void Slab(MeshBuilder& b, const std::vector<Vec2>& o, float y, float t) {
  if (o.size() < 3) return;
  Vec2 c(0);
  for (auto& p : o) c += p;
  c /= float(o.size());
  Vec3 mid(c.x, y + t * 0.5f, c.y);
  for (size_t i = 1; i + 1 < o.size(); ++i) {
    b.AddTriangle({o[0].x, y + t, o[0].y}, {o[i].x, y + t, o[i].y}, {o[i + 1].x, y + t, o[i + 1].y}, {0, 1, 0});
    b.AddTriangle({o[0].x, y, o[0].y}, {o[i].x, y, o[i].y}, {o[i + 1].x, y, o[i + 1].y}, {0, -1, 0});
  }
  for (size_t i = 0; i < o.size(); ++i) {
    const Vec2& p = o[i];
    const Vec2& q = o[(i + 1) % o.size()];
    Vec3 a(p.x, y, p.y), bb(q.x, y, q.y), cc(q.x, y + t, q.y), d(p.x, y + t, p.y);
    b.AddQuad(a, bb, cc, d, (a + bb) * 0.5f + Vec3(0, t * 0.5f, 0) - mid);
  }
}

}  // namespace sc::art::kit
