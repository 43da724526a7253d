#pragma once
// Detour objects behind NavMeshWorld; only the nav .cpp files include this.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavMeshWorld.h"

namespace sc::nav {

struct NavMeshDeleter {
  void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;
using QueryPtr = std::unique_ptr<dtNavMeshQuery, QueryDeleter>;

// Recast keeps 0 for "no area"; our area a is stored as a + 1.
inline unsigned char ToRecastArea(int area) { return static_cast<unsigned char>(area + 1); }
inline int FromRecastArea(unsigned char a) { return static_cast<int>(a) - 1; }

// Builds a tiled navmesh; null (and a reason) when nothing walkable came out.
NavMeshPtr BuildNavMesh(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings,
                        std::string& error);

// Filter for an area mask with the global area costs.
dtQueryFilter MakeFilter(int areaMask);

}  // namespace sc::nav

namespace sc {

struct NavMeshWorld::Impl {
  nav::NavMeshPtr mesh;
  nav::QueryPtr query;
  // Path query buffers, sized once: queries run every frame (agents, guide lines).
  std::vector<dtPolyRef> pathPolys;
  std::vector<float> pathCorners;
  std::vector<dtPolyRef> rayPolys;
};

}  // namespace sc
