// Navmesh costs on a 1 km x 1 km test map: baking it, and a path across it.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshWorld.h"

namespace sc {
namespace {

// Rolling terrain (a 100 x 100 grid of 10 m quads), a road grid every 100 m that is
// "Road" area, and 200 buildings that are "Not Walkable".
std::vector<NavMeshBuildSource> TestMap() {
  std::vector<NavMeshBuildSource> out;
  auto terrain = std::make_shared<Mesh>();
  const int n = 100;
  const float size = 1000, step = size / n;
  // Terrain, roads and buildings all take their height from this function, which keeps them
  // aligned. It stays within 3 m of zero.
  auto height = [](float x, float z) { return 3.0f * std::sin(x * 0.01f) * std::cos(z * 0.013f); };
  // 101 vertices a side make 100 quads. They are stored row by row along x, which the index
  // arithmetic below depends on.
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) {
      float wx = -size / 2 + x * step, wz = -size / 2 + z * step;
      terrain->vertices.push_back({wx, height(wx, wz), wz});
    }
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      // For x = 2, z = 1: a = 103, b = 104, c = 204, d = 205. Both triangles are wound so that
      // their normals point up.
      uint32_t a = z * (n + 1) + x, b = a + 1, c = a + (n + 1), d = c + 1;
      terrain->indices.insert(terrain->indices.end(), {a, c, d, a, d, b});
    }
  out.push_back({terrain, Mat4(1), NavAreas::Walkable});

  // Roads follow the terrain 5 cm above it, in 10 m pieces.
  auto roads = std::make_shared<Mesh>();
  // Appends four new vertices and two triangles. The base index must be read before the insert,
  // while it still equals the position of the first new vertex.
  auto quad = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    uint32_t i = static_cast<uint32_t>(roads->vertices.size());
    roads->vertices.insert(roads->vertices.end(), {a, b, c, d});
    roads->indices.insert(roads->indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
  };
  // Centre lines run from -400 to 400, nine in each direction, and each strip is 8 m wide.
  for (int r = -4; r <= 4; ++r) {
    float c = r * 100.0f;
    for (float t = -size / 2; t < size / 2; t += step) {
      auto p = [&](float x, float z) { return Vec3(x, height(x, z) + 0.05f, z); };
      quad(p(c - 4, t), p(c - 4, t + step), p(c + 4, t + step), p(c + 4, t));
      quad(p(t, c - 4), p(t + step, c - 4), p(t + step, c + 4), p(t, c + 4));
    }
  }
  out.push_back({roads, Mat4(1), NavAreas::Road});

  // A fixed seed puts the buildings in the same places for each benchmark and each run.
  Random::Seed(3);
  for (int i = 0; i < 200; ++i) {
    auto box = std::make_shared<Mesh>();
    // The box reaches 1 m below its origin, so its base is sunk into sloping ground.
    Vec3 lo(-6, -1, -6), hi(6, 8, 6);
    // The bits of k choose the corner: k = 5 sets bits 0 and 2, giving hi.x, lo.y, hi.z. The index
    // list below counts on this numbering, two triangles to a face.
    for (int k = 0; k < 8; ++k)
      box->vertices.push_back({(k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z});
    box->indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                    2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    // Between the roads.
    float x = std::floor(Random::Range(-5.0f, 5.0f)) * 100 + 50, z = std::floor(Random::Range(-5.0f, 5.0f)) * 100 + 50;
    // A building in the block centred on 250 ends up between 225 and 275. With 6 m to each wall it
    // spans at most 219 to 281, clear of the road edges at 204 and 296.
    x += Random::Range(-25.0f, 25.0f);
    z += Random::Range(-25.0f, 25.0f);
    // The box is modelled around its own origin and placed by this matrix; terrain and roads
    // already hold world coordinates and use the identity.
    out.push_back({box, glm::translate(Mat4(1), Vec3(x, height(x, z), z)), NavAreas::NotWalkable});
  }
  return out;
}

void BM_Bake1km(benchmark::State& state) {
  Log::SetEcho(false);
  Engine::Reset();
  // Built once outside the loop, so only baking is timed.
  auto map = TestMap();
  for (auto _ : state) {
    bool ok = NavMesh::BakeFromSources(Engine::ActiveScene(), map);
    benchmark::DoNotOptimize(ok);
  }
  NavMeshWorld& w = NavMeshWorld::Of(Engine::ActiveScene());
  state.counters["tiles"] = w.tileCount();
  state.counters["polys"] = w.polygonCount();
  Engine::Shutdown();
}
BENCHMARK(BM_Bake1km)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PathAcross(benchmark::State& state) {
  Log::SetEcho(false);
  Engine::Reset();
  NavMesh::BakeFromSources(Engine::ActiveScene(), TestMap());
  NavMeshPath path;
  size_t corners = 0;
  for (auto _ : state) {
    // Both ends are given at y = 0, while the ground is about 2.3 m above that at the start and
    // 2.9 m below it at the goal.
    bool ok = NavMesh::CalculatePath({-470, 0, -430}, {480, 0, 470}, NavAreas::AllAreas, path);
    benchmark::DoNotOptimize(ok);
    corners += path.corners.size();
  }
  state.counters["corners"] = benchmark::Counter(double(corners) / double(state.iterations()));
  // Reports the last query only, as 1 or 0.
  state.counters["complete"] = path.status == NavMeshPathStatus::PathComplete;
  Engine::Shutdown();
}
BENCHMARK(BM_PathAcross)->Unit(benchmark::kMicrosecond);

void BM_PathAcrossRoads(benchmark::State& state) {
  Log::SetEcho(false);
  Engine::Reset();
  NavMesh::BakeFromSources(Engine::ActiveScene(), TestMap());
  NavMeshPath path;
  for (auto _ : state) {
    // The area argument is a bit mask, so this allows Road alone. Both ends lie on road centre
    // lines, x = -400 and x = 400.
    bool ok = NavMesh::CalculatePath({-400, 0, -470}, {400, 0, 470}, 1 << NavAreas::Road, path);
    benchmark::DoNotOptimize(ok);
  }
  state.counters["complete"] = path.status == NavMeshPathStatus::PathComplete;
  Engine::Shutdown();
}
BENCHMARK(BM_PathAcrossRoads)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sc

BENCHMARK_MAIN();
