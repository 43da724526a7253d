// Physics costs: one fixed step of a busy driving scene (4 ray-cast vehicles, 300
// static colliders, 60 triggers) and single ray casts against it.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "kits/vehicle/AICarController.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleRig.h"

namespace sc {
namespace {

// A 400 m square of ground with scattered props and zones, and four opponents
// lapping a loop that runs through some of the zones.
void BuildDrivingScene() {
  Log::SetEcho(false);
  Engine::Reset();
  // Fixed so that props, zones and the rays drawn later are the same on each run.
  Random::Seed(7);
  Scene& s = Engine::ActiveScene();
  BuildScope scope(s);
  SceneObject* ground = s.CreateObject("Ground");
  // The box is 2 m thick, so centring it at -1 puts its top at y = 0, the level the props stand
  // on.
  ground->transform().SetPosition({0, -1, 0});
  ground->AddComponent<BoxCollider>()->size = {400, 2, 400};
  // With the ground this makes 300 static colliders.
  for (int i = 0; i < 299; ++i) {
    SceneObject* o = s.CreateObject("Prop" + std::to_string(i));
    Vec3 p(Random::Range(-190.0f, 190.0f), 0, Random::Range(-190.0f, 190.0f));
    // Keep the racing loop clear.
    if (std::fabs(std::fabs(p.x) - 60) < 10 || std::fabs(std::fabs(p.z) - 60) < 10) p.x += 25;
    // Shapes alternate: 100 boxes, 100 spheres and 99 capsules. Each y offset is half the shape's
    // height, for example 0.5 for a sphere of radius 0.5.
    switch (i % 3) {
      case 0: {
        o->transform().SetPosition(p + Vec3(0, 1, 0));
        o->AddComponent<BoxCollider>()->size = {2, 2, 2};
        break;
      }
      case 1: {
        o->transform().SetPosition(p + Vec3(0, 0.5f, 0));
        o->AddComponent<SphereCollider>()->radius = 0.5f;
        break;
      }
      default: {
        o->transform().SetPosition(p + Vec3(0, 2, 0));
        auto* c = o->AddComponent<CapsuleCollider>();
        c->radius = 0.4f;
        c->height = 4;
        break;
      }
    }
  }
  for (int i = 0; i < 60; ++i) {
    SceneObject* o = s.CreateObject("Zone" + std::to_string(i));
    // Every other zone straddles the loop, so cars keep entering and leaving them.
    float t = i * (6.2831f / 60);
    // The 30 even zones sit 12 degrees apart on the 60 m circle, about 12.6 m along it. At 8 m
    // wide they leave gaps, so a car goes out of one before entering the next.
    Vec3 p = (i % 2 == 0) ? Vec3(60 * std::cos(t), 1, 60 * std::sin(t))
                          : Vec3(Random::Range(-190.0f, 190.0f), 1, Random::Range(-190.0f, 190.0f));
    o->transform().SetPosition(p);
    auto* c = o->AddComponent<BoxCollider>();
    c->size = {8, 3, 8};
    c->isTrigger = true;
  }
  std::vector<SceneObject*> loop;
  // Twelve waypoints 30 degrees apart, the first at (60, 0, 0).
  for (int i = 0; i < 12; ++i) {
    float t = i * (6.2831f / 12);
    SceneObject* w = s.CreateObject("WP" + std::to_string(i));
    w->transform().SetPosition({60 * std::cos(t), 0, 60 * std::sin(t)});
    loop.push_back(w);
  }
  for (int i = 0; i < 4; ++i) {
    VehicleRigSetup setup = VehicleRigSetup::Jeep();
    setup.preset = VehiclePreset::AIRacer();
    SceneObject* car = BuildVehicleRig(s, "Racer" + std::to_string(i), setup);
    float t = i * 0.3f;
    // Cars start 0.3 rad, or 18 m of arc, apart. A yaw of -t, turned into degrees by 57.3, points
    // the +Z axis along the circle: car 1 gets about -17.2.
    car->transform().SetPositionAndRotation({60 * std::cos(t), 0.1f, 60 * std::sin(t)}, math::Euler(0, -t * 57.3f, 0));
    auto* ai = car->AddComponent<AICarController>();
    ai->SetWaypoints(loop);
    // Car 0 stands on waypoint 0, so its first target is the next one round.
    ai->currentWaypoint = 1;
  }
}

void BM_FixedStep(benchmark::State& state) {
  BuildDrivingScene();
  // Two simulated seconds, untimed.
  for (int i = 0; i < 100; ++i) Engine::Frame(0.02f);  // settle and get the cars going
  PhysicsWorld& world = PhysicsWorld::Of(Engine::ActiveScene());
  // The whole engine frame is timed, so the cars' own updates count along with the physics step.
  for (auto _ : state) Engine::Frame(0.02f);  // exactly one fixed step per frame
  state.counters["colliders"] = world.colliderCount();
  state.counters["bodies"] = world.bodyCount();
  Engine::Shutdown();
}
BENCHMARK(BM_FixedStep)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  BuildDrivingScene();
  Engine::Frame(0.02f);
  // Drawn in advance so that random numbers and trigonometry stay out of the timed loop.
  std::vector<std::pair<Vec3, Vec3>> rays;
  for (int i = 0; i < 256; ++i) {
    Vec3 o(Random::Range(-150.0f, 150.0f), 1.5f, Random::Range(-150.0f, 150.0f));
    float a = Random::Range(0.0f, 6.2831f);
    // The slight downward slope brings an unobstructed ray from 1.5 m to the ground after 30 m.
    // Starting within 150 m of the middle, it lands inside the 200 m half-width of the ground.
    rays.push_back({o, Vec3(std::cos(a), -0.05f, std::sin(a))});
  }
  size_t i = 0, hits = 0;
  RaycastHit hit;
  for (auto _ : state) {
    // The mask wraps the index, 256 back to 0, and works because the ray count is a power of two.
    auto& r = rays[i++ & 255];
    hits += Physics::Raycast(r.first, r.second, hit, 150.0f);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hitRate"] = benchmark::Counter(double(hits) / double(state.iterations()));
  Engine::Shutdown();
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere(benchmark::State& state) {
  BuildDrivingScene();
  Engine::Frame(0.02f);
  size_t found = 0;
  for (auto _ : state) {
    // The sphere reaches about 44 m from the origin, short of the 60 m loop, so the moving cars
    // hardly affect the count.
    auto c = Physics::OverlapSphere({10, 1, 10}, 30);
    found += c.size();
    benchmark::DoNotOptimize(c);
  }
  state.counters["found"] = benchmark::Counter(double(found) / double(state.iterations()));
  Engine::Shutdown();
}
BENCHMARK(BM_OverlapSphere)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sc

BENCHMARK_MAIN();
