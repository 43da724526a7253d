#pragma once
// Reads a driving level file's mission fields (DrivingMissionData.h) and refuses
// what would make the level unplayable: a delivery without checkpoints, a race
// without a circuit or opponents, a checkpoint off the roads' navigation mesh.
#include "content/levels/DrivingMissionData.h"
#include "content/levels/LevelReader.h"

namespace sc::content {

void ReadDrivingMission(ObjectReader& r, DrivingMissionData& m);

// Metres from a point to the nearest road of the map (the navmesh's "Road" and
// "CoinArea" surfaces), on the ground plane.
float DistanceToRoad(Vec3 p);

}  // namespace sc::content
