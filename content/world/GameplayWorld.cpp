#include "content/world/GameplayWorld.h"

#include <cmath>

#include "content/art/Art.h"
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

// The river runs west to east across the south of the map and passes under the
// main road's bridge.
const std::vector<Vec2> kRiver{{-450, -150}, {-250, -175}, {-80, -160}, {0, -165},
                               {120, -150},  {260, -125},  {450, -140}};

// The relief: round hills and the eastern ridge the aircraft come over (frustums of
// ground, solid to vehicles), and the anti-aircraft emplacement's mound. All stand
// clear of the roads, so every road stays at ground level.
struct Hill {
  Vec2 at;
  float baseRadius, topRadius, height;
};
const Hill kHills[] = {
    {{395, -60}, 50, 12, 30},   {{400, 20}, 45, 10, 38},    {{395, 100}, 40, 12, 26},  {{400, 180}, 48, 10, 40},
    {{395, 260}, 42, 12, 30},   {{400, 340}, 46, 10, 34},   {{-380, 385}, 60, 16, 32}, {{-220, 405}, 45, 14, 22},
    {{-400, -300}, 50, 14, 24}, {{-170, -330}, 38, 12, 16}, {{120, -390}, 45, 12, 20},
};
// The anti-aircraft emplacement's mound: the gun stands on its flat top.
constexpr Hill kGunMound{{220, -180}, 34, 15, 6};

bool OnHill(Vec3 p, float margin) {
  for (const Hill& h : kHills)
    if (glm::length(Vec2(p.x, p.z) - h.at) < h.baseRadius + margin) return true;
  return glm::length(Vec2(p.x, p.z) - kGunMound.at) < kGunMound.baseRadius + margin;
}

float DistanceToSegment(Vec3 p, const RoadSpan& r) {
  Vec3 a{r.from.x, 0, r.from.z}, b{r.to.x, 0, r.to.z}, q{p.x, 0, p.z};
  Vec3 ab = b - a;
  float t = math::Clamp01(glm::dot(q - a, ab) / glm::dot(ab, ab));
  return glm::length(q - (a + ab * t));
}

bool NearRiver(Vec3 p, float margin) {
  for (size_t i = 0; i + 1 < kRiver.size(); ++i) {
    RoadSpan span{{kRiver[i].x, 0, kRiver[i].y}, {kRiver[i + 1].x, 0, kRiver[i + 1].y}};
    if (DistanceToSegment(p, span) < 8 + margin) return true;
  }
  return false;
}

bool NearRoad(Vec3 p, float margin) {
  for (const RoadSpan& r : RoadNetwork())
    if (DistanceToSegment(p, r) < kRoadWidth * 0.5f + margin) return true;
  return false;
}

void Place(SceneObject* o, Vec3 pos, float yaw = 0) {
  if (o) o->transform().SetPositionAndRotation(pos, math::Euler(0, yaw, 0));
}

// Grows `lo`/`hi` (in `root`'s space) by the meshes below `o`.
void GrowBounds(const Transform& root, const SceneObject& o, Vec3& lo, Vec3& hi) {
  if (auto* r = o.GetComponent<MeshRenderer>(); r && r->mesh && !r->mesh->vertices.empty()) {
    Vec3 a = r->mesh->boundsMin(), b = r->mesh->boundsMax();
    for (int i = 0; i < 8; ++i) {
      Vec3 corner{(i & 1) ? b.x : a.x, (i & 2) ? b.y : a.y, (i & 4) ? b.z : a.z};
      Vec3 p = root.InverseTransformPoint(o.transform().TransformPoint(corner));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  for (Transform* c : o.transform().children()) GrowBounds(root, c->object(), lo, hi);
}

// A box collider around a whole model (buildings, props, rocks): the vehicles
// bump into it instead of driving through.
SceneObject* Solid(SceneObject* o, float shrink = 0.9f) {
  if (!o) return o;
  Vec3 lo(1e9f), hi(-1e9f);
  GrowBounds(o->transform(), *o, lo, hi);
  if (lo.x > hi.x) return o;
  auto* box = o->AddComponent<BoxCollider>();
  box->center = (lo + hi) * 0.5f;
  box->size = (hi - lo) * Vec3(shrink, 1, shrink);
  return o;
}

// A tree stops a vehicle at its trunk; the canopy above is not in the way.
SceneObject* Trunk(SceneObject* o) {
  if (!o) return o;
  auto* box = o->AddComponent<BoxCollider>();
  box->center = {0, 1.5f, 0};
  box->size = {0.8f, 3, 0.8f};
  return o;
}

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
  SceneObject* g = art::MeshObject(s, parent, "Ground", b.Build());
  g->SetLayer(Layers::Ground);
  auto* box = g->AddComponent<BoxCollider>();
  box->center = {0, -0.5f, 0};
  box->size = {kMapSize, 1.0f, kMapSize};
  return g;
}

SceneObject* Roads(Scene& s, Transform* parent) {
  MeshBuilder b("roads");
  for (const RoadSpan& r : RoadNetwork()) {
    Vec3 d = r.to - r.from;
    float len = glm::length(d);
    float yaw = std::atan2(d.x, d.z) * math::Rad2Deg;
    Vec3 mid = (r.from + r.to) * 0.5f;
    b.SetTransform(mid, math::Euler(0, yaw, 0));
    b.SetColor(art::paint::Asphalt);
    b.AddBox({0, 0.02f, 0}, {kRoadWidth, 0.04f, len});
    // Dashed centre line and the two edge lines.
    b.SetColor(art::paint::White);
    for (float z = -len * 0.5f + 3; z < len * 0.5f - 3; z += 9) b.AddBox({0, 0.045f, z}, {0.25f, 0.01f, 4});
    b.SetColor(art::paint::Khaki);
    b.AddBox({kRoadWidth * 0.5f - 0.4f, 0.045f, 0}, {0.2f, 0.01f, len});
    b.AddBox({-kRoadWidth * 0.5f + 0.4f, 0.045f, 0}, {0.2f, 0.01f, len});
  }
  return art::MeshObject(s, parent, "Roads", b.Build());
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

void Village(Scene& s, Transform* parent) {
  SceneObject* village = s.CreateObject("Village", parent);
  Transform* t = &village->transform();
  Scatter rnd{11};
  for (float x = 50; x <= 270; x += 36) {
    Place(Solid(art::MakeBuilding(s, art::BuildingKind::House, t)), {x, 0, 100 + 17}, 180 + rnd.Range(-8, 8));
    Place(Solid(art::MakeBuilding(s, art::BuildingKind::House, t)), {x + 14, 0, 100 - 17}, rnd.Range(-8, 8));
  }
}

void Nature(Scene& s, Transform* parent) {
  SceneObject* nature = s.CreateObject("Nature", parent);
  Transform* t = &nature->transform();
  Scatter rnd{3};
  int trees = 0;
  for (int i = 0; i < 600 && trees < 170; ++i) {
    Vec3 p{rnd.Range(-420, 420), 0, rnd.Range(-420, 420)};
    // Keep the roads, the base, the tank range and the gun position clear.
    if (NearRoad(p, 9) || NearRiver(p, 3) || OnHill(p, 2) || (std::abs(p.x) < 70 && std::abs(p.z) < 60)) continue;
    if (p.x < -120 && p.x > -330 && p.z > 140 && p.z < 330) continue;
    if (p.x > 150 && p.z < -60 && p.z > -300) continue;
    if (p.x > 250 && p.z < -240) continue;                         // the quarry
    if (p.x < -240 && p.z < -50 && p.z > -140) continue;           // the depot
    if (p.x > -75 && p.x < -5 && p.z > -35 && p.z < 65) continue;  // the base compound
    bool pine = rnd.Next() < 0.6f;
    Place(Trunk(art::MakeTree(s, pine ? art::TreeKind::Pine : art::TreeKind::Round, t, rnd.Range(5, 10))), p,
          rnd.Range(0, 360));
    ++trees;
  }
  for (int i = 0; i < 40; ++i) {
    Vec3 p{rnd.Range(-420, 420), 0, rnd.Range(-420, 420)};
    if (NearRoad(p, 6) || NearRiver(p, 2) || OnHill(p, 0)) continue;
    Place(Solid(art::MakeRock(s, t, rnd.Range(1, 3.5f), 1 + static_cast<unsigned>(i)), 0.8f), p, rnd.Range(0, 360));
  }
}

// A strip of ground mesh along a polyline (rivers, dirt tracks): `width` metres
// across, `y` above the ground so it draws over the grass.
void Strip(MeshBuilder& b, const std::vector<Vec2>& points, float width, float y) {
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    Vec2 a = points[i], c = points[i + 1], d = c - a;
    float len = glm::length(d);
    b.SetTransform({(a.x + c.x) * 0.5f, 0, (a.y + c.y) * 0.5f},
                   math::Euler(0, std::atan2(d.x, d.y) * math::Rad2Deg, 0));
    b.AddBox({0, y, 0}, {width, 0.02f, len + width * 0.5f});
  }
  b.SetTransform({0, 0, 0}, math::Euler(0, 0, 0));
}

// The dirt tracks lead from the roads to the quarry and round the forest (flat
// paint on the ground, like the river: the map has no relief yet).
const std::vector<std::vector<Vec2>> kDirtTracks{
    {{0, -220}, {90, -240}, {200, -270}, {280, -340}},          // main road to the quarry
    {{0, 230}, {60, 260}, {150, 250}, {240, 290}, {300, 100}},  // the forest loop back to the village
    {{-300, 200}, {-330, 120}, {-300, -100}},                   // behind the tank range to the west road
};

void WaterAndTracks(Scene& s, Transform* parent) {
  MeshBuilder b("river-tracks");
  b.SetColor(Color::Hex(0x3D6F9E));
  Strip(b, kRiver, 16, 0.012f);
  b.SetColor(art::paint::Dirt);
  for (const auto& track : kDirtTracks) Strip(b, track, 5, 0.014f);
  // The quarry floor and the desert edge in the south-east corner.
  b.SetColor(art::paint::Sand);
  b.AddBox({360, 0.016f, -370}, {180, 0.02f, 160});
  b.SetColor(art::paint::DesertTan);
  b.AddBox({400, 0.018f, -250}, {100, 0.02f, 80});
  art::MeshObject(s, parent, "RiverAndTracks", b.Build());

  // The main road's bridge: a concrete deck over the water and a railing each side.
  MeshBuilder br("bridge");
  br.SetColor(art::paint::Grey);
  br.AddBox({0, 0.015f, -165}, {kRoadWidth + 2, 0.03f, 24});
  br.SetColor(art::paint::White);
  for (float side : {-1.0f, 1.0f}) {
    br.AddBox({side * (kRoadWidth * 0.5f + 0.6f), 0.9f, -165}, {0.3f, 0.12f, 24});
    for (float z = -176; z <= -154; z += 4)
      br.AddBox({side * (kRoadWidth * 0.5f + 0.6f), 0.45f, z}, {0.25f, 0.9f, 0.25f});
  }
  SceneObject* bridge = art::MeshObject(s, parent, "Bridge", br.Build());
  for (float side : {-1.0f, 1.0f}) {
    auto* rail = bridge->AddComponent<BoxCollider>();
    rail->center = {side * (kRoadWidth * 0.5f + 0.6f), 0.5f, -165};
    rail->size = {0.4f, 1.0f, 24};
  }
}

// Every hill in one mesh and one mesh collider on the ground layer.
void Relief(Scene& s, Transform* parent) {
  MeshBuilder b("relief");
  auto add = [&b](const Hill& h, Color side) {
    b.SetColor(side);
    b.AddCone({h.at.x, -0.2f, h.at.y}, h.baseRadius, h.topRadius, h.height + 0.2f, 12);
  };
  for (const Hill& h : kHills) add(h, art::paint::Grass);
  add(kGunMound, art::paint::Dirt);
  // The quarry's cut face along its north side.
  b.SetColor(art::paint::Grey);
  for (int i = 0; i < 5; ++i) b.AddTaperedBox({300.0f + 32 * float(i), 4, -292}, {32, 8, 10}, {1, 0.4f});
  MeshRef mesh = b.Build();
  SceneObject* relief = art::MeshObject(s, parent, "Relief", mesh);
  relief->SetLayer(Layers::Ground);
  relief->AddComponent<MeshCollider>()->mesh = mesh;
}

// A fence line from `a` to `b` on the ground: posts every 3 m and two rails, one
// collider along it.
void Fence(Scene& s, Transform* parent, Vec2 a, Vec2 b) {
  MeshBuilder m("fence");
  Vec2 d = b - a;
  float len = glm::length(d);
  m.SetColor(art::paint::SteelDark);
  for (float t = 0; t <= len; t += 3) m.AddBox({0, 1, t - len * 0.5f}, {0.15f, 2, 0.15f});
  m.SetColor(art::paint::Steel);
  m.AddBox({0, 1.8f, 0}, {0.06f, 0.08f, len});
  m.AddBox({0, 0.9f, 0}, {0.06f, 0.08f, len});
  SceneObject* f = art::MeshObject(s, parent, "Fence", m.Build());
  Place(f, {(a.x + b.x) * 0.5f, 0, (a.y + b.y) * 0.5f}, std::atan2(d.x, d.y) * math::Rad2Deg);
  auto* box = f->AddComponent<BoxCollider>();
  box->center = {0, 1, 0};
  box->size = {0.3f, 2, len};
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
  Place(art::MakeBarrierGate(s, t, 14), {-12, 0, 5}, 90);

  // The depot at the west road's end: fuel, crates and parked trucks.
  SceneObject* depot = s.CreateObject("Depot", parent);
  t = &depot->transform();
  for (int i = 0; i < 3; ++i)
    Place(Solid(art::MakeBuilding(s, art::BuildingKind::FuelTank, t)), {-290.0f + 14 * float(i), 0, -75});
  for (int i = 0; i < 3; ++i) Place(Solid(art::MakeTruck(s, t)), {-290.0f + 8 * float(i), 0, -126}, 180);
  for (int i = 0; i < 8; ++i)
    Place(Solid(art::MakeProp(s, art::templates::Crate, t)),
          {-250.0f + 1.7f * float(i % 4), 1.6f * float(i / 4), -122});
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
  art::MeshObject(s, t, "Targets", boards.Build());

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

  // The quarry: a scatter of big rocks along the sand.
  SceneObject* quarry = s.CreateObject("Quarry", parent);
  t = &quarry->transform();
  Scatter rnd{21};
  for (int i = 0; i < 18; ++i)
    Place(Solid(art::MakeRock(s, t, rnd.Range(3, 8), 100 + static_cast<unsigned>(i)), 0.8f),
          {rnd.Range(290, 440), 0, rnd.Range(-440, -300)}, rnd.Range(0, 360));
}

}  // namespace

const std::vector<RoadSpan>& RoadNetwork() {
  static const std::vector<RoadSpan> roads = {
      {{0, 0, -300}, {0, 0, 300}},      // main road
      {{0, 0, 100}, {300, 0, 100}},     // east road, through the village
      {{-300, 0, -100}, {0, 0, -100}},  // west road
      {{-300, 0, 200}, {0, 0, 200}},    // north road, past the tank range
  };
  return roads;
}

bool BakeGameplayNavMesh(Scene& s) {
  std::vector<NavMeshBuildSource> sources;
  MeshBuilder ground("nav-ground");
  ground.AddBox({0, -0.5f, 0}, {kMapSize, 1.0f, kMapSize});
  sources.push_back({ground.Build(), Mat4(1.0f), NavAreas::Walkable});
  bool first = true;
  for (const RoadSpan& r : RoadNetwork()) {
    Vec3 d = r.to - r.from;
    MeshBuilder road("nav-road");
    road.SetTransform((r.from + r.to) * 0.5f, math::Euler(0, std::atan2(d.x, d.z) * math::Rad2Deg, 0));
    road.AddBox({0, 0.02f, 0}, {kRoadWidth, 0.04f, glm::length(d)});
    sources.push_back({road.Build(), Mat4(1.0f), first ? NavAreas::Road : NavAreas::CoinArea});
    first = false;
  }
  if (!NavMesh::BakeFromSources(s, sources)) return false;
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
  Village(s, t);
  WaterAndTracks(s, t);
  Relief(s, t);
  Landmarks(s, t);
  Nature(s, t);
  return world;
}

}  // namespace sc::content
