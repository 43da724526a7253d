#pragma once
// Triangle mesh data shared by rendering, static mesh colliders and the navmesh
// bake. Positions in the owning object's local space; one colour per vertex.
//
// Winding: a face is wound clockwise seen from its front (outside), so in the
// engine's left-handed space cross(b - a, c - a) points out of it, the way
// RecalculateFlatNormals computes normals. MeshBuilder keeps to this.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace sc {

struct Mesh {
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;  // per vertex (flat-shaded meshes repeat vertices)
  std::vector<Vec4> colors;   // per vertex, rgba 0..1 (empty: white)
  std::vector<Vec2> uvs;      // optional (scrolling textures)
  std::vector<uint32_t> indices;
  // Every face is wound as above and seen only from its front, so the renderer
  // may skip back faces. Off for meshes of unknown winding (drawn two-sided).
  bool cullBackFaces = false;
  // A plainer stand-in drawn instead while a copy covers fewer than
  // `lodBelowPixels` pixels across on screen (a far tree as one cone). Drawing
  // only: colliders and the navmesh always take this mesh.
  std::shared_ptr<const Mesh> lod;
  float lodBelowPixels = 0;

  size_t triangleCount() const { return indices.size() / 3; }
  Vec3 boundsMin() const;
  Vec3 boundsMax() const;
  // Face normals written per vertex (vertices are not shared between faces).
  void RecalculateFlatNormals();
};
using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace sc
