#pragma once
// Helpers the model builders share: object nodes, mesh parts, the mesh cache (one
// mesh per model part, so every copy of a model draws in the same batch) and flat
// extruded outlines for wings, fins and blades.
#include <functional>
#include <string>
#include <vector>

#include "content/art/Art.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace sc::art::kit {

SceneObject* Node(Scene& s, Transform* parent, const std::string& name, Vec3 pos = Vec3(0),
                  Quat rot = Quat(1, 0, 0, 0));
SceneObject* Part(Scene& s, Transform* parent, const std::string& name, MeshRef mesh, Vec3 pos = Vec3(0),
                  Quat rot = Quat(1, 0, 0, 0));
// Builds the mesh once per key; later calls return the same mesh. The mesh (and
// its stand-in) is drawOnly: never give it to a MeshCollider or a navmesh bake.
MeshRef Cached(const std::string& key, const std::function<void(MeshBuilder&)>& build);
// As Cached, with a plainer stand-in (`lodBuild`) drawn while a copy covers fewer
// than `belowPixels` pixels across: models seen by the hundred, far off.
MeshRef CachedWithLod(const std::string& key, const std::function<void(MeshBuilder&)>& build,
                      const std::function<void(MeshBuilder&)>& lodBuild, float belowPixels);
// A convex outline in the x/z plane extruded `thickness` up from y.
void Slab(MeshBuilder& b, const std::vector<Vec2>& outlineXZ, float y, float thickness);
// Sets the builder's pose to a rotation about an axis (degrees) at a point.
inline void Pose(MeshBuilder& b, Vec3 at, Vec3 eulerDegrees = Vec3(0), Vec3 scale = Vec3(1)) {
  b.SetTransform(at, math::Euler(eulerDegrees), scale);
}

}  // namespace sc::art::kit
