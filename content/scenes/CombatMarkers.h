#pragma once
// The tank levels' HUD markers, built into the tank HUD's marker layer (the
// object "UICanvas" under "Canvas/TankHUD", drawn under the controls):
//   Enemy<i>Marker: an EnemyPointer whose "Arrow" is a chevron over the enemy,
//     pinned to the screen edge and aiming off it when the enemy is out of view,
//     and the enemy's "HealthBar" above it. It is the enemy's navigation marker,
//     so it goes when the enemy is destroyed, and both parts hide while the
//     enemy waits to be brought in.
//   ObjectiveMarker: a ring over the firing point until the tank reaches it.
// The anti-aircraft levels build the same enemy marker for each aircraft into
// the gun HUD's marker layer ("Canvas/AAHUD/AAMarkers"), measured from the gun.
// Enemies are red, objectives green; with the colour-safe palette orange and
// blue, and the health bar carries quarter notches. The shapes differ in either.
#include <string>

#include "engine/core/Scene.h"

namespace sc {
class EnemyHealth;
}

namespace sc::content::combat {

// Each returns the marker's root, or null without a layer. `height`: metres above
// the enemy's pivot the chevron points at (over its roof); the bar stands above.
// `player`: what the pointer measures its distance from; null looks up the tank
// when the marker starts.
SceneObject* BuildEnemyMarker(Scene& s, SceneObject* layer, const std::string& name, EnemyHealth& enemy, float height,
                              SceneObject* player = nullptr);
SceneObject* BuildObjectiveMarker(Scene& s, SceneObject* layer, SceneObject* target);

}  // namespace sc::content::combat
