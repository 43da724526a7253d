#include "game/missions/driving/FreeRoamManager.h"

#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "game/core/GameManager.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {

void FreeRoamManager::Awake() {
  // The gameplay controller pays the coins through this reference; a free-roam
  // level brings its own manager, so it registers itself when the scene left the
  // field empty.
  if (GameManager* gm = GameManager::Instance)
    if (!gm->freeRoamManager) gm->freeRoamManager = this;
}

void FreeRoamManager::Start() {
  // The spawn list is refilled at every coin; filling it now takes its room while
  // the scene starts rather than when the first coin comes during play.
  NavMesh::CalculateTriangulation(triangulation_);
  if (inputButtons) inputButtons->SetActive(true);
  if (GameManager* gm = GameManager::Instance) {
    // Free roam has no time limit: the level timer stops and its display goes.
    gm->isTimedLevel = false;
    gm->timeOutFails = false;
    if (gm->timeRemainingText) gm->timeRemainingText->object().SetActive(false);
    gm->StartCoroutine(gm->OnFreeRoamStart());
  }
}

void FreeRoamManager::Update() {
  coinSpawnTimer += Time::deltaTime();
  if (coinSpawnTimer < kSpawnInterval || isCoinSpawned) return;
  CarController* car = VehicleSceneManager::activePlayerVehicle();
  if (!car) return;  // no vehicle to guide yet: try again next frame
  activeCar = car;
  if (transform().parent() != &car->transform()) transform().SetParent(&car->transform());
  SpawnCoin();
}

void FreeRoamManager::SpawnCoin() {
  if (!isCoinSpawned) {
    if (!coinPref) return;
    NavMesh::CalculateTriangulation(triangulation_);
    const NavMeshTriangulation& tri = triangulation_;
    if (tri.vertices.empty()) return;
    Vec3 random = tri.vertices[static_cast<size_t>(Random::Range(0, static_cast<int>(tri.vertices.size())))];
    // The coin area and the area after it (the roads).
    int mask = 3 << NavMesh::GetAreaFromName("CoinArea");
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(random, hit, static_cast<float>(distanceToSpawn), mask)) return;
    coin = Instantiate(coinPref, hit.position, Quat(1, 0, 0, 0));
    coinSpawnTimer = 0;
    isCoinSpawned = true;
  }
  if (DrawPathCoroutine) StopCoroutine(DrawPathCoroutine);
  DrawPathCoroutine = StartCoroutine(DrawPath());
}

Task FreeRoamManager::DrawPath() {
  // A member, so that the next coin's sequence keeps the room of this one's path.
  NavMeshPath& path = guidePath_;
  while (isCoinSpawned) {
    Transform* from = transform().parent();
    if (from && coin) {
      // Along the roads first; a coin the roads do not reach is shown over any
      // ground the vehicle can cross.
      int roads = 3 << NavMesh::GetAreaFromName("CoinArea");
      Vec3 start = from->position();
      Vec3 end = coin->transform().position();
      if (NavMesh::CalculatePath(start, end, roads, path) ||
          NavMesh::CalculatePath(start, end, NavAreas::AllAreas, path))
        PlaceLine(path.corners);
    }
    co_await WaitForEndOfFrame();
  }
}

void FreeRoamManager::PlaceLine(const std::vector<Vec3>& corners) {
  if (!PathtoCoin) return;
  PathtoCoin->SetPositionCount(static_cast<int>(corners.size()));
  for (size_t i = 0; i < corners.size(); ++i)
    PathtoCoin->SetPosition(static_cast<int>(i), corners[i] + Vec3(0, pathHeightOffset, 0));
}

}  // namespace sc
