#include "content/world/GameplayWorld.h"

#include <cmath>

#include "content/art/Art.h"
#include "content/world/WorldKit.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace sc::content {
namespace {

// The relief: round hills and the eastern ridge the aircraft come over (frustums of
// ground, solid to vehicles), low rolling hills, and the anti-aircraft emplacement's
// mound. All stand clear of the roads, so every road stays at ground level.
struct Hill {
  Vec2 at;
  float baseRadius, topRadius, height;
};
const Hill kHills[] = {
    {{395, -60}, 50, 12, 30},
    {{400, 20}, 45, 10, 38},
    {{395, 100}, 40, 12, 26},
    {{400, 180}, 48, 10, 40},
    {{395, 260}, 42, 12, 30},
    {{400, 340}, 46, 10, 34},
    {{-380, 385}, 60, 16, 32},
    {{-220, 405}, 45, 14, 22},
    {{-400, -300}, 50, 14, 24},
    {{-170, -330}, 38, 12, 16},
    {{120, -390}, 45, 12, 20},
    // Low rolling hills a vehicle can drive over.
    {{90, -60}, 40, 20, 5},
    {{-60, 130}, 32, 15, 5},
};
// The anti-aircraft emplacement's mound: the gun stands on its flat top.
constexpr Hill kGunMound{{220, -180}, 34, 15, 6};

bool OnHill(Vec3 p, float margin) {
  for (const Hill& h : kHills)
    if (glm::length(Vec2(p.x, p.z) - h.at) < h.baseRadius + margin) return true;
  return glm::length(Vec2(p.x, p.z) - kGunMound.at) < kGunMound.baseRadius + margin;
}

bool NearRoad(Vec3 p, float margin) { return DistanceToRoadEdge(p, true) < margin; }

SceneObject* Ground(Scene& s, Transform* parent) {
  MeshBuilder b("ground");
  b.SetColor(art::paint::Grass);
  b.AddBox({0, -0.5f, 0}, {kMapSize, 1.0f, kMapSize});
  // Darker dirt fields break up the plain.
  Scatter rnd{7};
  b.SetColor(art::paint::Dirt);
  for (int i = 0; i < 14; ++i) {
    Vec3 c{rnd.Range(-380, 380), 0.01f, rnd.Range(-380, 380)};
    if (NearRoad(c, 20) || NearRiver(c, 30)) continue;
    b.AddBox(c, {rnd.Range(20, 60), 0.02f, rnd.Range(20, 60)});
  }
  SceneObject* g = art::MeshObject(s, parent, "Ground", b.BuildDrawOnly());
  g->SetLayer(Layers::Ground);
  auto* box = g->AddComponent<BoxCollider>();
  box->center = {0, -0.5f, 0};
  box->size = {kMapSize, 1.0f, kMapSize};
  return g;
}

// One textured ribbon per road (markings come with the "road" texture). The roads
// listed first (the trunk roads) sit a few millimetres above the later ones, so at
// a junction the through road's markings run on across the mouth of the side road.
void Roads(Scene& s, Transform* parent) {
  SceneObject* roads = s.CreateObject("Roads", parent);
  const auto& network = RoadNetwork();
  float lift = 0.006f * float(network.size());
  for (const RoadLine& r : network) {
    std::vector<Vec3> line = r.points;
    if (r.loop && !line.empty()) line.push_back(line.front());
    for (Vec3& p : line) p.y += lift;
    lift -= 0.006f;
    bool dirt = r.surface == Surface::Dirt;
    SceneObject* o = art::MeshObject(s, &roads->transform(), r.name, art::RoadStripMesh(line, r.width, true),
                                     dirt ? art::paint::Dirt : colors::White);
    o->GetComponent<MeshRenderer>()->texture = dirt ? "dirt" : "road";
  }
}

void Base(Scene& s, Transform* parent) {
  SceneObject* base = s.CreateObject("Base", parent);
  Transform* t = &base->transform();
  Place(Solid(art::MakeBuilding(s, art::BuildingKind::Barracks, t)), {-26, 0, 18}, 90);
  Place(Solid(art::MakeBuilding(s, art::BuildingKind::Barracks, t)), {-26, 0, -12}, 90);
  Place(Solid(art::MakeBuilding(s, art::BuildingKind::Hangar, t)), {-48, 0, 40}, 90);
  Place(Solid(art::MakeBuilding(s, art::BuildingKind::WatchTower, t)), {24, 0, 40});
  Place(Solid(art::MakeBuilding(s, art::BuildingKind::WatchTower, t)), {24, 0, -40});
  Place(Solid(art::MakeBuilding(s, art::BuildingKind::FuelTank, t)), {30, 0, -10});
  Place(Solid(art::MakeBuilding(s, art::BuildingKind::FuelTank, t)), {30, 0, 2});
  for (int i = 0; i < 6; ++i)
    Place(Solid(art::MakeProp(s, art::templates::Sandbags, t)), {9, 0, -24.0f + i * 9.0f}, 90);
  for (int i = 0; i < 5; ++i) Place(Solid(art::MakeProp(s, art::templates::Crate, t)), {-14, 0, 30.0f + i * 1.6f});
  for (int i = 0; i < 4; ++i) Place(Solid(art::MakeProp(s, art::templates::OilDrum, t)), {20.0f + i * 1.2f, 0, 12});
}

// The woods: dense stands of trees, and single trees over the open country.
struct Wood {
  Vec2 at;
  float radius;
  int trees;
  float pines;  // share of pines
};
const Wood kWoods[] = {
    {{-175, 55}, 72, 110, 0.7f},   // the west woods between the depot road and the range road
    {{-250, -235}, 62, 70, 0.8f},  // the south-west woods the south track runs into
    {{185, 285}, 48, 45, 0.4f},    // the circuit's infield
    {{100, -245}, 45, 40, 0.5f},   // between the river and the quarry road
    {{-120, 300}, 40, 30, 0.9f},   // north of the tank range
};

// Where nothing grows: the roads and the water, the hills, the base, the tank
// range's ground, the emplacement, the quarry, the depot and the village.
bool KeepClear(Vec3 p, float roadMargin) {
  if (NearRoad(p, roadMargin) || NearRiver(p, 3) || OnHill(p, 2)) return true;
  if (std::abs(p.x) < 70 && std::abs(p.z) < 60) return true;            // the base
  if (p.x < -120 && p.x > -330 && p.z > 140 && p.z < 280) return true;  // the tank range
  if (glm::length(Vec2(p.x - 220, p.z + 190)) < 60) return true;        // the emplacement
  if (p.x > 250 && p.z < -240) return true;                             // the quarry
  if (p.x < -240 && p.z < -50 && p.z > -140) return true;               // the depot
  if (p.x > 20 && p.x < 300 && p.z > -10 && p.z < 130) return true;     // the village
  return false;
}

void Nature(Scene& s, Transform* parent) {
  SceneObject* nature = s.CreateObject("Nature", parent);
  Transform* t = &nature->transform();
  Scatter rnd{3};
  auto tree = [&](Vec3 p, float pines) {
    bool pine = rnd.Next() < pines;
    float height = rnd.Range(5, 10), yaw = rnd.Range(0, 360);
    Place(Trunk(art::MakeTree(s, pine ? art::TreeKind::Pine : art::TreeKind::Round, t, height)), p, yaw);
  };
  for (const Wood& w : kWoods) {
    int planted = 0;
    for (int i = 0; i < w.trees * 3 && planted < w.trees; ++i) {
      float a = rnd.Range(0, 2 * math::Pi), r = w.radius * std::sqrt(rnd.Next());
      Vec3 p{w.at.x + r * std::cos(a), 0, w.at.y + r * std::sin(a)};
      if (KeepClear(p, 5)) continue;
      tree(p, w.pines);
      ++planted;
    }
  }
  int trees = 0;
  for (int i = 0; i < 400 && trees < 90; ++i) {
    Vec3 p{rnd.Range(-430, 430), 0, rnd.Range(-430, 430)};
    if (KeepClear(p, 9)) continue;
    tree(p, 0.5f);
    ++trees;
  }
  for (int i = 0; i < 40; ++i) {
    Vec3 p{rnd.Range(-420, 420), 0, rnd.Range(-420, 420)};
    float size = rnd.Range(1, 3.5f), yaw = rnd.Range(0, 360);
    if (KeepClear(p, 6)) continue;
    Place(Solid(art::MakeRock(s, t, size, 1 + static_cast<unsigned>(i)), 0.8f), p, yaw);
  }
}

// The quarry floor and the desert edge in the south-east corner.
void Zones(Scene& s, Transform* parent) {
  MeshBuilder b("zones");
  b.SetColor(art::paint::Sand);
  b.AddBox({360, 0.016f, -370}, {180, 0.02f, 160});
  b.SetColor(art::paint::DesertTan);
  b.AddBox({400, 0.018f, -250}, {100, 0.02f, 80});
  art::MeshObject(s, parent, "QuarryAndDesert", b.BuildDrawOnly());
}

// Slopes a vehicle can climb; gentler hills are part of the navmesh, steeper ones
// are walls to it as they are to the vehicles.
constexpr float kDrivableSlope = 25;  // degrees

bool Drivable(const Hill& h) {
  return std::atan2(h.height, h.baseRadius - h.topRadius) * math::Rad2Deg <= kDrivableSlope;
}

void AddHill(MeshBuilder& b, const Hill& h) {
  b.AddCone({h.at.x, -0.2f, h.at.y}, h.baseRadius, h.topRadius, h.height + 0.2f, 12);
}

// Every hill in one mesh and one mesh collider on the ground layer.
void Relief(Scene& s, Transform* parent) {
  MeshBuilder b("relief");
  b.SetColor(art::paint::Grass);
  for (const Hill& h : kHills) AddHill(b, h);
  b.SetColor(art::paint::Dirt);
  AddHill(b, kGunMound);
  // The quarry's cut face along its north side.
  b.SetColor(art::paint::Grey);
  for (int i = 0; i < 5; ++i) b.AddTaperedBox({300.0f + 32 * float(i), 4, -292}, {32, 8, 10}, {1, 0.4f});
  MeshRef mesh = b.Build();
  SceneObject* relief = art::MeshObject(s, parent, "Relief", mesh);
  relief->SetLayer(Layers::Ground);
  relief->AddComponent<MeshCollider>()->mesh = mesh;
}

void Landmarks(Scene& s, Transform* parent) {
  // The base's west compound: fenced, its gate on the main road side.
  SceneObject* compound = s.CreateObject("BaseFence", parent);
  Transform* t = &compound->transform();
  Fence(s, t, {-12, -30}, {-12, -2});
  Fence(s, t, {-12, 12}, {-12, 60});
  Fence(s, t, {-12, 60}, {-70, 60});
  Fence(s, t, {-70, 60}, {-70, -30});
  Fence(s, t, {-70, -30}, {-12, -30});
  // The barrier stands open: the base drive runs through it to the hangar.
  SceneObject* gate = art::MakeBarrierGate(s, t, 14);
  Place(gate, {-12, 0, 5}, 90);
  if (Transform* bar = gate->transform().Find("Bar")) bar->SetLocalRotation(math::Euler(0, 0, 80));

  // The depot at the west road's end: a concrete yard with its warehouse, fuel,
  // crates and parked trucks.
  SceneObject* depot = s.CreateObject("Depot", parent);
  t = &depot->transform();
  MeshBuilder yard("depot-yard");
  yard.SetColor(Color::Hex(0x9A968C));
  yard.AddBox({-275, 0.02f, -103}, {70, 0.04f, 66});
  yard.SetColor(art::paint::SignalOrange);
  for (int i = 0; i < 6; ++i) yard.AddBox({-296.0f + 8 * float(i), 0.05f, -118}, {0.25f, 0.02f, 10});
  art::MeshObject(s, t, "Yard", yard.BuildDrawOnly());
  Place(Solid(art::MakeBuilding(s, art::BuildingKind::Hangar, t)), {-275, 0, -146});
  Place(Solid(art::MakeBuilding(s, art::BuildingKind::WatchTower, t)), {-244, 0, -70});
  for (int i = 0; i < 3; ++i)
    Place(Solid(art::MakeBuilding(s, art::BuildingKind::FuelTank, t)), {-290.0f + 14 * float(i), 0, -75});
  for (int i = 0; i < 3; ++i) Place(Solid(art::MakeTruck(s, t)), {-290.0f + 8 * float(i), 0, -126}, 180);
  for (int i = 0; i < 8; ++i)
    Place(Solid(art::MakeProp(s, art::templates::Crate, t)),
          {-250.0f + 1.7f * float(i % 4), i < 4 ? 0.0f : 1.6f, -122});  // two layers
  for (int i = 0; i < 6; ++i)
    Place(Solid(art::MakeProp(s, art::templates::OilDrum, t)), {-240.0f + 1.2f * float(i), 0, -78});

  // The tank firing range: a watch tower at the range's start and a sandbag berm
  // with target boards behind the enemies' ground.
  SceneObject* range = s.CreateObject("FiringRange", parent);
  t = &range->transform();
  Place(Solid(art::MakeBuilding(s, art::BuildingKind::WatchTower, t)), {-50, 0, 218});
  for (int i = 0; i < 12; ++i) {
    float z = 172.0f + 5 * float(i);
    if (std::abs(z - 200) < kRoadWidth) continue;  // the north road runs on through the berm
    Place(Solid(art::MakeProp(s, art::templates::Sandbags, t)), {-232, 0, z}, 90);
  }
  MeshBuilder boards("targets");
  for (int i = 0; i < 4; ++i) {
    float z = 176.0f + 14 * float(i) + (i >= 2 ? 10.0f : 0.0f);  // clear of the road
    boards.SetColor(art::paint::White);
    boards.AddBox({-228, 2, z}, {0.2f, 3, 3});
    boards.SetColor(art::paint::Red);
    boards.AddBox({-227.85f, 2, z}, {0.05f, 1, 1});
  }
  art::MeshObject(s, t, "Targets", boards.BuildDrawOnly());
  // The earth bank that catches the shells, open where the road runs on.
  for (float z : {166.0f, 234.0f}) {
    MeshBuilder bank("range-bank");
    bank.SetColor(art::paint::Dirt);
    bank.AddTaperedBox({0, 2.5f, 0}, {12, 5, 58}, {0.35f, 0.95f});
    Place(Solid(art::MeshObject(s, t, "RangeBank", bank.BuildDrawOnly()), 1.0f), {-250, 0, z});
  }
  // Red flags either side of the firing line, and distance boards along the range
  // (one black bar per 50 m from the firing line), south of the line of fire.
  MeshBuilder marks("range-marks");
  for (float z : {188.0f, 217.0f}) {
    marks.SetColor(art::paint::Steel);
    marks.AddBox({-70, 3, z}, {0.15f, 6, 0.15f});
    marks.SetColor(art::paint::Red);
    marks.AddBox({-70, 5.3f, z + 0.8f}, {0.05f, 1.1f, 1.6f});
  }
  for (int k = 1; k <= 3; ++k) {
    float x = -70.0f - 50 * float(k);
    marks.SetColor(art::paint::White);
    marks.AddBox({x, 1.4f, 178}, {2.4f, 1.6f, 0.1f});
    marks.SetColor(art::paint::SteelDark);
    marks.AddBox({x, 0.3f, 178}, {0.12f, 0.6f, 0.12f});
    for (int bar = 0; bar < k; ++bar)
      marks.AddBox({x - 0.6f * float(k - 1) * 0.5f + 0.6f * float(bar), 1.4f, 177.94f}, {0.3f, 1.1f, 0.02f});
  }
  art::MeshObject(s, t, "RangeMarks", marks.BuildDrawOnly());
  Place(Solid(art::MakeProp(s, art::templates::Sandbags, t)), {-82, 0, 184}, 0);
  Place(Solid(art::MakeProp(s, art::templates::Sandbags, t)), {-86, 0, 184}, 0);

  // The anti-aircraft emplacement: a ring of sandbags round the gun's position.
  SceneObject* aa = s.CreateObject("AAEmplacement", parent);
  t = &aa->transform();
  for (int i = 0; i < 10; ++i) {
    if (i == 7) continue;  // the way in
    float a = float(i) * 36.0f;
    Vec3 p{220 + 7 * std::sin(a * math::Deg2Rad), kGunMound.height, -180 + 7 * std::cos(a * math::Deg2Rad)};
    Place(Solid(art::MakeProp(s, art::templates::Sandbags, t)), p, a + 90);
  }
  Place(Solid(art::MakeBuilding(s, art::BuildingKind::WatchTower, t)), {268, 0, -218});
  // Ammunition by the way in, and a store at the mound's foot by the road's end.
  for (int i = 0; i < 4; ++i)
    Place(Solid(art::MakeProp(s, art::templates::Crate, t)),
          {212.5f + 1.6f * float(i % 2), kGunMound.height, i < 2 ? -190.5f : -192.1f});
  Place(Solid(art::MakeBuilding(s, art::BuildingKind::Barracks, t)), {262, 0, -150}, 30);

  // The quarry: a scatter of big rocks along the sand.
  SceneObject* quarry = s.CreateObject("Quarry", parent);
  t = &quarry->transform();
  Scatter rnd{21};
  for (int i = 0; i < 18; ++i) {
    Vec3 p{rnd.Range(290, 440), 0, rnd.Range(-440, -300)};
    float size = rnd.Range(3, 8), yaw = rnd.Range(0, 360);
    if (NearRoad(p, size)) continue;  // the quarry road runs in among them
    Place(Solid(art::MakeRock(s, t, size, 100 + static_cast<unsigned>(i)), 0.8f), p, yaw);
  }
}

}  // namespace

bool BakeGameplayNavMesh(Scene& s) {
  std::vector<NavMeshBuildSource> sources;
  MeshBuilder ground("nav-ground");
  ground.AddBox({0, -0.5f, 0}, {kMapSize, 1.0f, kMapSize});
  sources.push_back({ground.Build(), Mat4(1.0f), NavAreas::Walkable});
  // The hills a vehicle can drive up (the emplacement's mound among them).
  MeshBuilder hills("nav-hills");
  for (const Hill& h : kHills)
    if (Drivable(h)) AddHill(hills, h);
  AddHill(hills, kGunMound);
  sources.push_back({hills.Build(), Mat4(1.0f), NavAreas::Walkable});
  // Roads lie on the ground: where two overlap the higher area number wins (a
  // junction of a coin road and a "Road" is "Road").
  for (const RoadLine& r : RoadNetwork()) {
    if (r.navArea == NavAreas::Walkable) continue;  // the ground under it already is
    std::vector<Vec3> line = r.points;
    if (r.loop && !line.empty()) line.push_back(line.front());
    sources.push_back({art::RoadStripMesh(line, r.width), Mat4(1.0f), r.navArea});
  }
  AddRiverNavBlockers(sources);
  // Everything solid on the map (buildings, fences, trees, rocks, the steep hills'
  // sides aside) is a hole in the mesh, so no path and no coin runs through it.
  if (SceneObject* world = s.Find("World")) {
    for (BoxCollider* box : world->GetComponentsInChildren<BoxCollider>()) {
      const std::string& name = box->object().name();
      if (box->isTrigger || name == "Ground" || name == "BankWall") continue;
      MeshBuilder m("nav-solid");
      m.AddBox(box->center, box->size);
      sources.push_back({m.Build(), box->object().transform().localToWorldMatrix(), NavAreas::NotWalkable});
    }
  }
  // Metre cells: the narrowest way a vehicle takes (a bridge between its rails, the
  // base gate) is over ten cells wide, and the bake of the whole map costs about
  // half what the default 0.75 m cells do.
  NavMeshBuildSettings settings;
  settings.cellSize = 1.0f;
  if (!NavMesh::BakeFromSources(s, sources, settings)) return false;
  // The scene is still being built (not active yet): ask its own nav system.
  if (const NavMeshWorld* nav = s.FindSystem<NavMeshWorld>())
    Log::Info("gameplay navmesh: {} tiles, {} polygons", nav->tileCount(), nav->polygonCount());
  return true;
}

SceneObject* BuildGameplayWorld(Scene& s) {
  SceneObject* world = s.CreateObject("World");
  Transform* t = &world->transform();

  SceneObject* sun = s.CreateObject("Sun", t);
  sun->AddComponent<Light>();
  sun->transform().SetRotation(math::Euler(50, -30, 0));

  Ground(s, t);
  Roads(s, t);
  Base(s, t);
  BuildVillage(s, t);
  BuildRiver(s, t);
  Zones(s, t);
  Relief(s, t);
  Landmarks(s, t);
  BuildCircuitDressing(s, t);
  Nature(s, t);
  return world;
}

}  // namespace sc::content
