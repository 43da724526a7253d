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
  // Set by the code that makes a mesh only ever drawn: once it is on the GPU the
  // renderer lets go of the arrays above (ReleaseArrays: about twice what the
  // GPU's welded copy takes) and keeps that copy for as long as the mesh lives.
  // A mesh a collider, a navmesh bake or any later reader of its triangles may
  // take leaves this off.
  bool drawOnly = false;

  // Counts and bounds hold over a release (culling, batching and stats go on).
  size_t triangleCount() const { return released_ ? keptTriangles_ : indices.size() / 3; }
  size_t vertexCount() const { return released_ ? keptVertices_ : vertices.size(); }
  Vec3 boundsMin() const;
  Vec3 boundsMax() const;
  // True once the arrays were let go: only the GPU's copy has the triangles, so a
  // reader that needs them (a mesh collider, a bake) must refuse the mesh loudly.
  bool released() const { return released_; }
  // Frees the arrays of a drawOnly mesh, keeping its counts and bounds; a mesh
  // without the flag is left whole.
  void ReleaseArrays();
  // Face normals written per vertex (vertices are not shared between faces).
  void RecalculateFlatNormals();

 private:
  bool released_ = false;
  size_t keptTriangles_ = 0, keptVertices_ = 0;
  Vec3 keptMin_{0}, keptMax_{0};
};
using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace sc
