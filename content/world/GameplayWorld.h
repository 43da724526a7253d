#pragma once
// The one map every level of the gameplay scene is played on: the ground, the road
// network, the base, the village, trees and rocks. Levels are placed on its roads.
//
// Layout (metres, +z north): the main road runs north-south along x = 0 from
// z = -300 to 300; the east road leaves it at z = 100 towards x = 300, the west
// road at z = -100 towards x = -300. The base stands beside the main road near
// the origin, the village along the east road, the tank range west of the map
// centre and the anti-aircraft position on the eastern plain. The river crosses the
// south of the map under the main road's bridge (z = -165); the base's west
// compound is fenced with its barrier gate facing the main road, the depot stands
// at the west road's end, the firing range's berm at x = -232 (open where the north
// road passes), the quarry and the desert edge fill the south-east corner, and dirt
// tracks lead from the roads to them. The map is still flat (no relief).
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace sc::content {

struct RoadSpan {
  Vec3 from;
  Vec3 to;
};
// The straight road spans of the map, centre lines at ground height.
const std::vector<RoadSpan>& RoadNetwork();
inline constexpr float kRoadWidth = 10.0f;
inline constexpr float kMapSize = 900.0f;  // the ground square, metres a side, centred on 0

// Builds the map under one root object "World" and returns it.
SceneObject* BuildGameplayWorld(Scene& s);
// Bakes the scene's navigation mesh from the map: the ground is "Walkable", the
// main road "Road" and the side roads "CoinArea" (free-roam coins appear on both).
// Returns false (with the nav system's log line) when the bake fails.
bool BakeGameplayNavMesh(Scene& s);

}  // namespace sc::content
