#pragma once
// Plain results and settings of navigation queries. Areas are small ids with names;
// an area mask is a bit set of them (1 << area); AllAreas is -1.
#include <vector>

#include "engine/core/Math.h"

namespace sc {

namespace NavAreas {
constexpr int Walkable = 0;
constexpr int NotWalkable = 1;  // geometry that blocks, never walked on
constexpr int Jump = 2;
constexpr int CoinArea = 3;
constexpr int Road = 4;
constexpr int Count = 16;
constexpr int AllAreas = -1;
}  // namespace NavAreas

struct NavMeshHit {
  Vec3 position{0, 0, 0};  // the point found (the query point when nothing was found)
  Vec3 normal{0, 1, 0};
  float distance = 0;  // from the query point; infinity when nothing was found
  int mask = 0;        // area bit of the polygon found
  bool hit = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
  std::vector<Vec3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
  void ClearCorners() {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
  }
};

struct NavMeshTriangulation {
  std::vector<Vec3> vertices;
  std::vector<int> indices;  // three per triangle
  std::vector<int> areas;    // one per triangle
};

// How the mesh is voxelised. Defaults suit the game's vehicles on a large map.
struct NavMeshBuildSettings {
  float cellSize = 0.75f;    // metres, horizontal
  float cellHeight = 0.25f;  // metres, vertical
  float agentHeight = 2.0f;
  float agentRadius = 1.0f;  // kept away from walls and drops
  float agentMaxClimb = 0.75f;
  float agentMaxSlope = 45.0f;     // degrees
  int tileSize = 128;              // cells per tile side
  float regionMinSize = 8;         // cells; smaller islands are dropped
  float edgeMaxLength = 24;        // metres
  float edgeMaxError = 1.3f;       // cells
  float detailSampleDistance = 6;  // cells; 0 keeps the polygons flat
  float detailSampleMaxError = 1;  // cells of height
  int threads = 4;                 // tiles are baked in parallel
};

}  // namespace sc
