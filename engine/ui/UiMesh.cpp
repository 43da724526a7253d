/*
 * Builds thick lines out of triangles and maps mesh points to reference pixels around a rect's
 * centre.
 */
#include "engine/ui/UiMesh.h"

#include <cmath>

namespace sc {

void UiMesh::AddLine(const std::vector<Vec2>& points, float width, Color c, bool loop) {
  const size_t n = points.size();
  const size_t segments = loop ? n : (n > 0 ? n - 1 : 0);
  const float h = width * 0.5f;
  for (size_t i = 0; i < segments; ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % n];
    Vec2 d = b - a;
    const float len = glm::length(d);
    // A repeated point still takes its six vertices: `first` counts by segments.
    d = len > 1e-5f ? d / len : Vec2(0, 1);
    const Vec2 side{-d.y * h, d.x * h};
    // With width 4, a segment from (0,0) to (10,0) becomes a box from (-2,-2) to (12,2).
    const Vec2 a0 = a - d * h, b0 = b + d * h;
    const UiMeshVertex v0{a0 - side, c}, v1{b0 - side, c}, v2{b0 + side, c}, v3{a0 + side, c};
    vertices.insert(vertices.end(), {v0, v1, v2, v0, v2, v3});
  }
}

Vec2 UiMesh::Place(Vec2 p, float halfWidth) const {
  // With extent 100 and halfWidth 50, 20 mesh units become 10 reference pixels; an extent near 0
  // puts every point at the centre.
  const float k = extent > 1e-6f ? halfWidth / extent : 0.0f;
  const float r = rotation * math::Deg2Rad, c = std::cos(r), s = std::sin(r);
  const Vec2 q = p - origin;
  return Vec2(c * q.x - s * q.y, s * q.x + c * q.y) * k;
}

}  // namespace sc
