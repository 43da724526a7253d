#pragma once
// Free roam: every so often a large coin appears at a random reachable place on the
// roads, and a guide line just above the ground shows the way from the vehicle to
// it along the navigation mesh. Driving into the coin pays 200 (GameManager).
//
// The first coin comes 10 s after the level starts; the next one 10 s after the
// previous one appeared (at once when that one took longer to collect). When a coin
// is due, the manager rides on the player's vehicle, whose position starts every
// guide path. The level never times out and is left through the pause menu; the
// welcome lines run when it starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshTypes.h"
#include "engine/render/LineRenderer.h"

namespace sc {

struct Template;
class CarController;

class FreeRoamManager : public Behaviour {
 public:
  Ref<CarController> activeCar;        // the player's vehicle, taken at a spawn
  const Template* coinPref = nullptr;  // the large coin (FreeRoamScoreLarge + trigger)
  Ref<SceneObject> inputButtons;       // the on-screen driving buttons
  int distanceToSpawn = 25;            // search radius around the random point, units
  float coinSpawnTimer = 0;            // seconds since the last spawn
  bool isCoinSpawned = false;          // a coin waits to be collected
  Ref<SceneObject> coin;               // the current coin
  Ref<LineRenderer> PathtoCoin;        // the guide line
  float pathHeightOffset = 1.5f;       // units above the path
  TaskId DrawPathCoroutine = 0;        // the running path sequence

  void Awake() override;
  void Start() override;
  void Update() override;
  void SpawnCoin();

  // Seconds between coins.
  static constexpr float kSpawnInterval = 10;

 private:
  Task DrawPath();
  void PlaceLine(const std::vector<Vec3>& corners);
  NavMeshTriangulation triangulation_;  // where a coin may go; refilled at each spawn
  NavMeshPath guidePath_;               // the guide line's path, refilled every frame
};

}  // namespace sc
