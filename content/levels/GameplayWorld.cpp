/*
 * Builds the shared outdoor map as scene objects and, through a separate call, bakes its
 * navigation mesh. The drawn roads, the scatter's clearances and the navmesh's road areas come
 * from one table, RoadNetwork(), so editing a span moves them together. The bake uses its own
 * plain boxes rather than the scene, so buildings, trees and rocks leave no holes in it. Ground
 * patches, house angles, trees and rocks draw from fixed seeds, which makes the layout depend on
 * the order of the draws.
 */
#include "content/levels/GameplayWorld.h"

#include <cmath>

#include "content/art/Art.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace sc::content {
namespace {

// The map reaches 450 m from the origin on each side. The scatter ranges below (380 and 420) are
// written out by hand and must stay inside that.
constexpr float kMapSize = 900.0f;  // the ground square, metres a side

// A tiny deterministic generator: the map looks the same on every run and does not
// take numbers from the game's random sequence.
struct Scatter {
  unsigned state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result can reach 0
    // but never 1.
    return float(state >> 8) / float(1u << 24);
  }
  float Range(float a, float b) { return a + (b - a) * Next(); }
};

float DistanceToSegment(Vec3 p, const RoadSpan& r) {
  Vec3 a{r.from.x, 0, r.from.z}, b{r.to.x, 0, r.to.z}, q{p.x, 0, p.z};
  Vec3 ab = b - a;
  // Clamping makes points past an end measure to that end. For (10, 350) against the main road,
  // 650/600 becomes 1 and the distance is about 51 m, to (0, 300). A span whose ends share x and z
  // would divide by zero.
  float t = math::Clamp01(glm::dot(q - a, ab) / glm::dot(ab, ab));
  return glm::length(q - (a + ab * t));
}

// The margin counts from the road's edge, not its centre line.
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
    // All eight corners are needed because a turned part's extremes can come from any of them.
    // Each bit of i picks one axis: 5 gives (b.x, a.y, b.z).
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
  // With no mesh found the bounds are still inside out, so the model gets no collider.
  if (lo.x > hi.x) return o;
  auto* box = o->AddComponent<BoxCollider>();
  box->center = (lo + hi) * 0.5f;
  // Only the footprint shrinks; the height stays whole. The bounds are in the model's own space,
  // so this can run before Place moves it.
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
    // Braces fix the draw order, x before z.
    Vec3 c{rnd.Range(-380, 380), 0.01f, rnd.Range(-380, 380)};
    // Only the centre is tested, so a 60 m patch may still reach under a road. It stays hidden
    // there, its top at 0.02 against the asphalt's 0.04.
    if (NearRoad(c, 20)) continue;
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
    // Yaw 0 points along +z, hence x before z: the east road's (300, 0, 0) gives 90 degrees.
    float yaw = std::atan2(d.x, d.z) * math::Rad2Deg;
    Vec3 mid = (r.from + r.to) * 0.5f;
    b.SetTransform(mid, math::Euler(0, yaw, 0));
    b.SetColor(art::paint::Asphalt);
    b.AddBox({0, 0.02f, 0}, {kRoadWidth, 0.04f, len});
    // Dashed centre line and the two edge lines.
    b.SetColor(art::paint::White);
    // Dashes are 4 m long, 9 m apart, starting 3 m in so that none overhangs the end. The markings
    // begin at 0.04, right on top of the asphalt.
    for (float z = -len * 0.5f + 3; z < len * 0.5f - 3; z += 9) b.AddBox({0, 0.045f, z}, {0.25f, 0.01f, 4});
    b.SetColor(art::paint::Khaki);
    b.AddBox({kRoadWidth * 0.5f - 0.4f, 0.045f, 0}, {0.2f, 0.01f, len});
    b.AddBox({-kRoadWidth * 0.5f + 0.4f, 0.045f, 0}, {0.2f, 0.01f, len});
  }
  return art::MeshObject(s, parent, "Roads", b.Build());
}

// Everything here has to fit the clearing Nature() leaves, 70 m in x and 60 m in z from the
// origin, or trees may grow into it.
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
    // The 100 is the east road's z, repeated by hand: if that span moves, the houses must follow.
    Place(Solid(art::MakeBuilding(s, art::BuildingKind::House, t)), {x, 0, 100 + 17}, 180 + rnd.Range(-8, 8));
    Place(Solid(art::MakeBuilding(s, art::BuildingKind::House, t)), {x + 14, 0, 100 - 17}, rnd.Range(-8, 8));
  }
}

void Nature(Scene& s, Transform* parent) {
  SceneObject* nature = s.CreateObject("Nature", parent);
  Transform* t = &nature->transform();
  Scatter rnd{3};
  int trees = 0;
  // The cap on tries ends the loop even if clearings reject most points. A rejected point uses
  // fewer draws than a planted tree, so changing a road or clearing reshuffles all later trees and
  // the rocks.
  for (int i = 0; i < 600 && trees < 170; ++i) {
    Vec3 p{rnd.Range(-420, 420), 0, rnd.Range(-420, 420)};
    // Keep the roads, the base, the tank range and the gun position clear.
    if (NearRoad(p, 9) || (std::abs(p.x) < 70 && std::abs(p.z) < 60)) continue;
    if (p.x < -120 && p.x > -330 && p.z > 140 && p.z < 330) continue;
    if (p.x > 150 && p.z < -60 && p.z > -300) continue;
    bool pine = rnd.Next() < 0.6f;
    Place(Trunk(art::MakeTree(s, pine ? art::TreeKind::Pine : art::TreeKind::Round, t, rnd.Range(5, 10))), p,
          rnd.Range(0, 360));
    ++trees;
  }
  for (int i = 0; i < 40; ++i) {
    Vec3 p{rnd.Range(-420, 420), 0, rnd.Range(-420, 420)};
    if (NearRoad(p, 6)) continue;
    Place(Solid(art::MakeRock(s, t, rnd.Range(1, 3.5f), 1 + static_cast<unsigned>(i)), 0.8f), p, rnd.Range(0, 360));
  }
}

}  // namespace

// Order matters: the navmesh marks the first span as Road and the rest as CoinArea.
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
  // The identity matrix is right because the builder's vertices are already in map space, as they
  // are for the roads below.
  sources.push_back({ground.Build(), Mat4(1.0f), NavAreas::Walkable});
  bool first = true;
  for (const RoadSpan& r : RoadNetwork()) {
    Vec3 d = r.to - r.from;
    MeshBuilder road("nav-road");
    // Same placement and size as in Roads(); change both together, or the navmesh will no longer
    // match the visible asphalt.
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

// Does not bake the navmesh; that takes a call to BakeGameplayNavMesh(), whose result reports
// failure.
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
  Nature(s, t);
  return world;
}

}  // namespace sc::content
