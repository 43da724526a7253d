#pragma once
// The levels of the gameplay scene, built as inactive level objects on the shared
// map (the gameplay controller activates the one the menu chose), and the player's
// vehicles: the driving vehicle inside each driving level and the tank templates of
// the spawn list.
//
// These are simple stand-in levels so that every mode can be played from start to
// result; the mission issues replace them with the full levels (checkpoints,
// cutscenes, races, free roam, enemies and aircraft from the level files).
#include <vector>

#include "engine/core/Scene.h"

namespace sc {
struct Template;
namespace content {

// Ten driving levels: each has its vehicle (tagged "Player"), a child "Route" with
// the waypoints in driving order ending at the finish zone.
std::vector<SceneObject*> BuildDrivingLevels(Scene& s, Transform* parent);
// Ten tank levels: child 0 is the tank's start point; the level carries a
// TankLevelManager, a firing point and its enemies.
std::vector<SceneObject*> BuildTankLevels(Scene& s, Transform* parent);
// Five anti-aircraft levels: the gun (which registers itself as the player) and
// the aircraft, counted by an AALevelManager.
std::vector<SceneObject*> BuildAALevels(Scene& s, Transform* parent);

// The spawnable tanks in the order of the vehicle catalog ("SelectedVehicle").
std::vector<const Template*> PlayerTankTemplates();
// A driving vehicle: the model with its body, colliders and car controller.
SceneObject* MakePlayerCar(Scene& s, Transform* parent, bool truck);

}  // namespace content
}  // namespace sc
