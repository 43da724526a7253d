/*
 * Gives a mesh object its own material on demand, its bounding sphere in world space, and its
 * place in the render list while enabled.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderRegistry.h"

namespace sc {

Material& MeshRenderer::material() {
  if (!ownsMaterial_) {
    auto own = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
    if (!sharedMaterial) own->texture = texture;
    sharedMaterial = own;
    ownsMaterial_ = true;
  }
  return *sharedMaterial;
}

Vec4 MeshRenderer::WorldBounds() const {
  if (!mesh || mesh->vertexCount() == 0) return {transform().position(), 0};
  Vec3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
  Vec3 c = (lo + hi) * 0.5f;
  float r = glm::length(hi - lo) * 0.5f;
  Vec3 s = glm::abs(transform().lossyScale());
  // The largest axis scale keeps a stretched mesh inside the sphere: radius 1 at scale (1, 3, 2)
  // becomes 3.
  float maxScale = std::max(s.x, std::max(s.y, s.z));
  return {transform().TransformPoint(c), r * maxScale};
}

void MeshRenderer::OnEnable() { RenderRegistry<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { RenderRegistry<MeshRenderer>::Remove(this); }
// Remove ignores a pointer that is not listed, so repeating it after OnDisable is harmless.
MeshRenderer::~MeshRenderer() { RenderRegistry<MeshRenderer>::Remove(this); }

}  // namespace sc
