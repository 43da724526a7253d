#pragma once
// The driving HUD's guidance: the small map of the roads around the vehicle with
// the level's route (top left, under the camera/reset/radio row) and the
// "WRONG WAY" warning above the centre; and the route itself, built into each
// driving level for them to read.
//   Canvas/DrivingHUD/Minimap/Roads, Minimap/Route, Minimap/Marker, Minimap/Distance
//   Canvas/DrivingHUD/WrongWay
#include <cstddef>
#include <vector>

#include "content/levels/LevelData.h"
#include "engine/core/Scene.h"

namespace sc {

class DrivingMinimap;
class DrivingRoute;
class WrongWayWarning;
class InGameUIManager;

namespace content {

struct DrivingGuide {
  DrivingMinimap* minimap = nullptr;
  WrongWayWarning* wrongWay = nullptr;
};

// Builds into the driving HUD (`ui.jeepPanel`, built first); nothing without it.
DrivingGuide BuildDrivingGuide(Scene& s, InGameUIManager& ui);

// The level's route on `level`: from the start through the level's route points
// (a race: its lap) to the finish, leg by leg along the roads, with the path
// point of each checkpoint. Free roam's is empty. The mission's own parts (the
// checkpoint system, the opponents, the coin manager) are the builder's to set.
DrivingRoute* BuildDrivingRoute(SceneObject& level, const DrivingLevelData& d);

// The path point where each checkpoint stands: the nearest as the path first
// comes by it, in order (a road driven out and back passes a checkpoint twice).
std::vector<size_t> CheckpointPoints(const std::vector<Vec2>& path, const std::vector<CheckpointData>& checkpoints);

}  // namespace content
}  // namespace sc
