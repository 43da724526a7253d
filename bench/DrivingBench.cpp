// The driving missions' running costs, on the real gameplay scene:
//  - one headless frame of the race level (driving level 4) while the player's
//    vehicle and its three opponents race: goals a median of 1 ms and a 99th
//    percentile of 2.5 ms (counters "median_ms", "p99_ms");
//  - one update of the free-roam guide path (driving level 10): the path along the
//    roads from the vehicle to a coin across the map, placed on the guide line;
//    goal 100 us.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/LineRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/missions/driving/FreeRoamManager.h"
#include "game/missions/driving/TimelineSelector.h"
#include "kits/vehicle/AICarController.h"

namespace {
using namespace sc;

constexpr float kDt = 1.0f / 60;

void OpenDrivingLevel(int n) {
  Log::SetEcho(false);
  Engine::Reset();
  Prefs::OpenInMemory();
  Prefs::SetInt(keys::FirstStart, 1);
  Prefs::SetInt(keys::IsJeepLevel, 1);
  Prefs::SetInt(keys::selectedJeepLevel, n);
  content::Initialize();
  SceneManager::LoadSceneNow("Gameplay");
  Engine::Frame(kDt);
  // Straight past the intro, as the skip control does.
  if (TimelineSelector* intro = TimelineSelector::Instance) intro->StopTimeLine();
}

void CloseLevel() {
  Engine::Shutdown();
  Prefs::Close();
}

void BM_RaceFrame(benchmark::State& state) {
  OpenDrivingLevel(4);
  // The countdown, then a few seconds of racing so the field is spread out.
  for (int i = 0; i < static_cast<int>(8.0f / kDt); ++i) Engine::Frame(kDt);
  int racing = 0;
  if (GameManager* gm = GameManager::Instance)
    for (auto& ai : gm->allAiCars) racing += ai && ai->enabled();
  std::vector<double> ms;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    Engine::Frame(kDt);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  if (!ms.empty()) {
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  }
  state.counters["opponents_racing"] = racing;
  CloseLevel();
}
// 25 s of the race at 60 frames a second: the lap is not over, nobody has finished.
BENCHMARK(BM_RaceFrame)->Iterations(1500)->Unit(benchmark::kMillisecond);

void BM_FreeRoamPathUpdate(benchmark::State& state) {
  OpenDrivingLevel(10);
  Engine::Frame(kDt);
  FreeRoamManager* roam = GameManager::Instance ? GameManager::Instance->freeRoamManager.get() : nullptr;
  LineRenderer* line = roam ? roam->PathtoCoin.get() : nullptr;
  if (!roam || !line) {
    state.SkipWithError("no free-roam level");
    CloseLevel();
    return;
  }
  // From the start on the main road to the far end of the east road.
  const Vec3 from{2.5f, 0, -40}, coin{280, 0, 100};
  const int roads = 3 << NavMesh::GetAreaFromName("CoinArea");
  NavMeshPath path;
  size_t corners = 0;
  for (auto _ : state) {
    if (NavMesh::CalculatePath(from, coin, roads, path) ||
        NavMesh::CalculatePath(from, coin, NavAreas::AllAreas, path)) {
      line->SetPositionCount(static_cast<int>(path.corners.size()));
      for (size_t i = 0; i < path.corners.size(); ++i)
        line->SetPosition(static_cast<int>(i), path.corners[i] + Vec3(0, roam->pathHeightOffset, 0));
    }
    corners = path.corners.size();
    benchmark::DoNotOptimize(line->positions.data());
  }
  state.counters["corners"] = static_cast<double>(corners);
  CloseLevel();
}
BENCHMARK(BM_FreeRoamPathUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
