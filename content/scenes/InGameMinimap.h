#pragma once
// The driving HUD's guidance: the small map with the next checkpoint or the
// finish (top left, under the camera/reset/radio row) and the "WRONG WAY"
// warning above the centre.
//   Canvas/DrivingHUD/Minimap/Marker, Minimap/Distance
//   Canvas/DrivingHUD/WrongWay
#include "engine/core/Scene.h"

namespace sc {

class DrivingMinimap;
class WrongWayWarning;
class InGameUIManager;

namespace content {

struct DrivingGuide {
  DrivingMinimap* minimap = nullptr;
  WrongWayWarning* wrongWay = nullptr;
};

// Builds into the driving HUD (`ui.jeepPanel`, built first); nothing without it.
DrivingGuide BuildDrivingGuide(Scene& s, InGameUIManager& ui);

}  // namespace content
}  // namespace sc
