#pragma once
// The one map every level of the gameplay scene is played on: the ground, the road
// network, the base, the village, trees and rocks. Levels are placed on its roads.
//
// Layout (metres, +z north). Four straight trunk roads cross the middle: the main
// road north-south along x = 0 (z -300..300) past the base, the village high street
// east along z = 100, the depot road west along z = -100 and the range road west
// along z = 200 past the tank range. Curved roads lead on from their ends: from the
// village's east end along the ridge's foot and over the east bridge to the
// anti-aircraft emplacement on its mound; from the main road's south end to the
// quarry, with a branch up to the emplacement; from its north end round above the
// range back to the range road; the village's back lane and church lane with the
// square; the circuit north-east behind the village with its access road; the base
// drive through the barrier gate. Dirt tracks run behind the range to the depot and
// along the river's south bank into the woods. The river crosses the whole south of
// the map between stone banks, bridged where the main road and the river road
// cross it. The ridge of hills stands along the east edge; the quarry and the
// desert edge fill the south-east corner. Roads.h has every road's centre line.
#include "content/world/Roads.h"
#include "engine/core/Scene.h"

namespace sc::content {

// Builds the map under one root object "World" and returns it.
SceneObject* BuildGameplayWorld(Scene& s);
// Bakes the scene's navigation mesh from the map: the ground and the drivable hills
// are "Walkable", each road its own area (RoadLine::navArea: the main road, the
// circuit and the base drive "Road", the other paved roads "CoinArea"; free-roam
// coins appear on both); the water and everything solid are holes.
// Returns false (with the nav system's log line) when the bake fails.
bool BakeGameplayNavMesh(Scene& s);

}  // namespace sc::content
