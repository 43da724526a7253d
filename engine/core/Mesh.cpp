/*
 * Computes a mesh's bounds and flat normals, and frees its arrays on request. Until release each
 * bounds call scans every vertex. Afterwards bounds and counts come from the kept values.
 */
#include "engine/core/Mesh.h"

#include <limits>

namespace sc {

Vec3 Mesh::boundsMin() const {
  if (released_) return keptMin_;
  if (vertices.empty()) return Vec3(0);
  Vec3 m(std::numeric_limits<float>::max());
  for (auto& v : vertices) m = glm::min(m, v);
  return m;
}

Vec3 Mesh::boundsMax() const {
  if (released_) return keptMax_;
  if (vertices.empty()) return Vec3(0);
  Vec3 m(std::numeric_limits<float>::lowest());
  for (auto& v : vertices) m = glm::max(m, v);
  return m;
}

void Mesh::ReleaseArrays() {
  if (!drawOnly || released_) return;
  // Must run before released_ is set: from then on these getters return the kept fields
  // themselves.
  keptMin_ = boundsMin();
  keptMax_ = boundsMax();
  keptTriangles_ = triangleCount();
  keptVertices_ = vertices.size();
  released_ = true;
  // Swapped out, not cleared: clear() would keep the blocks.
  std::vector<Vec3>().swap(vertices);
  std::vector<Vec3>().swap(normals);
  std::vector<Vec4>().swap(colors);
  std::vector<Vec2>().swap(uvs);
  std::vector<uint32_t>().swap(indices);
}

void Mesh::RecalculateFlatNormals() {
  normals.assign(vertices.size(), Vec3(0, 1, 0));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // A face with an index out of range is skipped, leaving the upward default on its vertices.
    if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
    Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    float len = glm::length(n);
    n = len > 1e-9f ? n / len : Vec3(0, 1, 0);
    // A vertex shared between faces ends up with the last face's normal.
    normals[a] = normals[b] = normals[c] = n;
  }
}

}  // namespace sc
