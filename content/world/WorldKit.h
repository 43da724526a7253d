#pragma once
// Small helpers the map's builders share: a deterministic scatter, placing a model,
// giving it a collider, fences. Internal to content/world.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"

namespace sc::content {

// A tiny deterministic generator: the map looks the same on every run and does not
// take numbers from the game's random sequence.
struct Scatter {
  unsigned state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return float(state >> 8) / float(1u << 24);
  }
  float Range(float a, float b) { return a + (b - a) * Next(); }
};

// Puts `o` (when there is one) at `pos`, turned `yaw` degrees about +y.
void Place(SceneObject* o, Vec3 pos, float yaw = 0);
// A box collider around a whole model (buildings, props, rocks): the vehicles bump
// into it instead of driving through. `shrink` narrows it on x and z.
SceneObject* Solid(SceneObject* o, float shrink = 0.9f);
// A tree stops a vehicle at its trunk; the canopy above is not in the way.
SceneObject* Trunk(SceneObject* o);
// A fence line from `a` to `b` on the ground: posts every 3 m and two rails, one
// collider along it.
void Fence(Scene& s, Transform* parent, Vec2 a, Vec2 b);

// The race circuit's furniture: kerbs on the bends, the start gantry and the
// grandstand by the start straight.
void BuildCircuitDressing(Scene& s, Transform* parent);

// The village: houses along its streets, the square with the well, the church.
void BuildVillage(Scene& s, Transform* parent);

// The river with its banks and a bridge wherever a paved road crosses it.
void BuildRiver(Scene& s, Transform* parent);
// The water and its banks as "Not Walkable" pieces of the navmesh bake (the
// bridges left open).
void AddRiverNavBlockers(std::vector<NavMeshBuildSource>& sources);
// Within `margin` metres of the water.
bool NearRiver(Vec3 p, float margin);

}  // namespace sc::content
