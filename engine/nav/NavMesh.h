#pragma once
// The navigation mesh of the active scene (Recast/Detour behind it), and the one
// header that brings in the navigation components.
//
//   NavMesh::Bake(scene);                     // when the level geometry is built
//   NavMeshHit hit;
//   if (NavMesh::SamplePosition(p, hit, 25, 3 << NavMesh::GetAreaFromName("CoinArea"))) ...
//   NavMeshPath path;
//   if (NavMesh::CalculatePath(from, to, NavAreas::AllAreas, path)) ... path.corners ...
//
// Queries on a scene without a baked mesh find nothing.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshTypes.h"

namespace sc {

class Scene;

// One piece of geometry for a bake: a mesh placed in the world with an area.
struct NavMeshBuildSource {
  MeshRef mesh;
  Mat4 transform{1.0f};
  int area = NavAreas::Walkable;
};

class NavMesh {
 public:
  // Bakes `scene`'s navmesh from every enabled NavMeshSource on an active object.
  // Returns false (and logs why) when nothing walkable came out.
  static bool Bake(Scene& scene, const NavMeshBuildSettings& settings = {});
  static bool BakeFromSources(Scene& scene, const std::vector<NavMeshBuildSource>& sources,
                              const NavMeshBuildSettings& settings = {});
  static void Clear(Scene& scene);
  // True when the active scene has a baked mesh.
  static bool baked();

  // "Walkable" 0, "Not Walkable" 1, "Jump" 2, "CoinArea" 3, "Road" 4; -1 unknown.
  static int GetAreaFromName(std::string_view name);
  static float GetAreaCost(int area);
  static void SetAreaCost(int area, float cost);

  static NavMeshTriangulation CalculateTriangulation();
  // The same into `out` (emptied first; its memory is reused, for callers that
  // ask again and again).
  static void CalculateTriangulation(NavMeshTriangulation& out);
  // Nearest point of the mesh within maxDistance of p on the areas of the mask.
  static bool SamplePosition(const Vec3& p, NavMeshHit& hit, float maxDistance, int areaMask);
  // Path over the areas of the mask. True for a complete or partial path; corners
  // start at the point on the mesh nearest `from`.
  static bool CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path);
  // Straight walk along the surface; true when something blocked it (hit = where).
  static bool Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit, int areaMask);
};

}  // namespace sc
