#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace sc {

FrustumPlanes::FrustumPlanes(const Mat4& m) {
  // Rows of the matrix combine into the six clip planes (left, right, bottom,
  // top, near, far); normalised so the distance test is in world units.
  auto row = [&](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
  Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  planes[0] = r3 + r0;
  planes[1] = r3 - r0;
  planes[2] = r3 + r1;
  planes[3] = r3 - r1;
  planes[4] = r3 + r2;
  planes[5] = r3 - r2;
  for (auto& p : planes) {
    float len = glm::length(Vec3(p));
    if (len > 0) p /= len;
  }
}

bool FrustumPlanes::Sees(const Vec3& c, float r) const {
  for (const auto& p : planes)
    if (glm::dot(Vec3(p), c) + p.w < -r) return false;
  return true;
}

const RenderQueue::Bounds& RenderQueue::BoundsOf(const MeshRef& m) {
  auto it = bounds_.find(m.get());
  if (it != bounds_.end() && it->second.owner.lock() == m) return it->second;
  Vec3 lo = m->boundsMin(), hi = m->boundsMax();
  Bounds b{m, (lo + hi) * 0.5f, glm::length(hi - lo) * 0.5f};
  if (bounds_.size() > 4096) bounds_.clear();  // forget meshes long gone
  return bounds_[m.get()] = b;
}

void RenderQueue::Build(const Mat4& viewProj, int cullingMask, const std::vector<MeshRenderer*>& renderers,
                        const SmallCulling& small) {
  for (auto& b : batches_) {
    b.instances.clear();
    b.cullBackFaces = b.mesh && b.mesh->cullBackFaces;
  }
  instances_ = culled_ = small_ = lod_ = 0;
  // Pixels across per metre of radius at one metre of depth.
  const float pixelScale = small.projScale * small.viewportHeight;
  FrustumPlanes frustum(viewProj);
  for (MeshRenderer* r : renderers) {
    if (!r || !r->isActiveAndEnabled() || !r->mesh || r->mesh->triangleCount() == 0) continue;
    int layer = r->object().layer();
    if (layer >= 0 && layer < 32 && !(cullingMask & (1 << layer))) continue;
    const Bounds& b = BoundsOf(r->mesh);
    Mat4 model = r->transform().localToWorldMatrix();
    Vec3 s = glm::abs(r->transform().lossyScale());
    Vec3 c = Vec3(model * Vec4(b.center, 1));
    float radius = b.radius * std::max(s.x, std::max(s.y, s.z));
    if (!frustum.Sees(c, radius)) {
      ++culled_;
      continue;
    }
    // The mesh drawn: the plainer stand-in while the copy is small on screen.
    const MeshRef* drawn = &r->mesh;
    if (pixelScale > 0) {
      float depth = glm::dot(c - small.eye, small.forward);
      if (depth > radius && radius * pixelScale < small.minPixels * depth) {
        ++small_;
        continue;
      }
      const Mesh& full = *r->mesh;
      if (full.lod && full.lod->triangleCount() != 0 && depth > radius &&
          radius * pixelScale < full.lodBelowPixels * depth) {
        drawn = &full.lod;
        ++lod_;
      }
    }
    const MeshRef& mesh = *drawn;
    const Material* mat = r->sharedMaterial.get();
    const std::string& tex = mat && !mat->texture.empty() ? mat->texture : r->texture;
    bool unlit = mat && mat->unlit;
    size_t at = 0;
    if (auto it = index_.find(KeyView{mesh.get(), tex, unlit}); it != index_.end()) {
      at = it->second;
    } else {
      at = batches_.size();
      index_.emplace(Key{mesh.get(), tex, unlit}, at);
      batches_.push_back({mesh, tex, unlit, mesh->cullBackFaces, {}, 0});
    }
    DrawBatch& batch = batches_[at];
    batch.mesh = mesh;
    if (s.x * s.y * s.z == 0 || glm::determinant(glm::mat3(model)) < 0) batch.cullBackFaces = false;
    Color mc = mat ? mat->color : colors::White;
    Vec2 offset = r->textureOffset + (mat ? mat->mainTextureOffset : Vec2(0));
    Vec2 scale = mat ? mat->textureScale : Vec2(1);
    InstanceData d;
    for (int row = 0; row < 3; ++row) d.rows[row] = Vec4(model[0][row], model[1][row], model[2][row], model[3][row]);
    d.color = {r->color.r * mc.r, r->color.g * mc.g, r->color.b * mc.b, r->color.a * mc.a};
    d.texture = {offset.x, offset.y, scale.x, scale.y};
    batch.instances.push_back(d);
    ++instances_;
  }
  // A look out of view this long is dropped, so the list follows the scene
  // (and lets go of meshes the scene has let go of).
  constexpr int kIdleBuildsKept = 300;
  bool drop = false;
  drawCalls_ = 0;
  for (DrawBatch& b : batches_) {
    if (b.instances.empty()) {
      drop |= ++b.idleBuilds > kIdleBuildsKept;
    } else {
      b.idleBuilds = 0;
      ++drawCalls_;
    }
  }
  if (drop) {
    // The index keeps its entries for the looks that stay (only their places
    // change): dropping a look allocates nothing.
    for (const DrawBatch& b : batches_)
      if (b.idleBuilds > kIdleBuildsKept) index_.erase(index_.find(KeyView{b.mesh.get(), b.texture, b.unlit}));
    std::erase_if(batches_, [](const DrawBatch& b) { return b.idleBuilds > kIdleBuildsKept; });
    for (size_t i = 0; i < batches_.size(); ++i)
      index_.find(KeyView{batches_[i].mesh.get(), batches_[i].texture, batches_[i].unlit})->second = i;
  }
}

}  // namespace sc
