#pragma once
// The map's roads as data: every paved road, the race circuit and the dirt tracks
// are centre lines (points at ground height, in driving order) with a width and the
// navigation area they are baked as. The map's meshes, its navmesh and the level
// files all read these, so a road drawn on the ground is the road the navmesh and
// the levels know.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshTypes.h"

namespace sc::content {

inline constexpr float kRoadWidth = 10.0f;
inline constexpr float kMapSize = 900.0f;  // the ground square, metres a side, centred on 0

enum class Surface { Asphalt, Dirt };

struct RoadLine {
  std::string name;
  std::vector<Vec3> points;  // centre line, y = 0; a loop does not repeat its first point
  float width = kRoadWidth;  // metres, edge to edge
  int navArea = NavAreas::Road;
  Surface surface = Surface::Asphalt;
  bool loop = false;
};

// Every road of the map, the circuit among them. Built once.
const std::vector<RoadLine>& RoadNetwork();

// A place on the starting grid: where a car waits and which way it faces
// (degrees about +y, 0 = +z, the engine's yaw).
struct GridSlot {
  Vec3 position;
  float yaw = 0;
};

// The race circuit, north-east of the base behind the village: a closed loop of
// about 1.2 km with a long start straight, a hairpin, an S-bend and a chicane.
struct Circuit {
  std::vector<Vec3> centreline;  // closed loop in driving order, ~8 m apart; [0] is on the start/finish line
  float width = 12;              // metres, edge to edge
  float length = 0;              // metres round the loop
  Vec3 startLine{0, 0, 0};       // == centreline[0]: the start/finish line's centre
  float startYaw = 0;            // the driving direction across the line
  std::vector<GridSlot> grid;    // behind the line, pole first, two abreast, 8 m rows
};
const Circuit& RaceCircuit();

// Ground-plane distance from `p` to the nearest paved road's edge (negative on a
// road). Dirt tracks count when `withTracks`.
float DistanceToRoadEdge(Vec3 p, bool withTracks = false);

// Smooth centre line through control points (Catmull-Rom), about `spacing` metres
// between samples. A loop closes back to its first point (which is not repeated).
std::vector<Vec3> SmoothLine(const std::vector<Vec2>& control, bool loop, float spacing);

}  // namespace sc::content
