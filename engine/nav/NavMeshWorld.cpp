/*
 * Holds a scene's baked navmesh with its Detour query, and answers point, path and ray questions
 * on them in plain structs. Build installs mesh and query together or leaves neither, and the
 * queries give up early until it has succeeded. Each query turns the area mask into a filter,
 * snaps its start to a polygon and converts what Detour returns. The NavMesh functions at the end
 * pass calls on to the active scene's world and give an empty answer when there is none. Area
 * costs are shared by all scenes, and path and ray queries reuse buffers in impl_, so one world
 * must not run them in parallel.
 */
#include "engine/nav/NavMeshWorld.h"

#include <DetourCommon.h>

#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavInternal.h"

namespace sc {
namespace {

// A route over more polygons than this is cut off and reported as partial.
constexpr int kMaxPathPolys = 4096;
constexpr int kMaxCorners = 512;
// Search nodes the query may use; when they run out, Detour returns the best path so far as a
// partial one.
constexpr int kQueryNodes = 16384;
// How far from the mesh a path's ends may lie (half sizes, metres).
constexpr float kPathExtents[3] = {3.0f, 4.0f, 3.0f};
// Detour's A* measures polygon hops between edge midpoints, which on long, thin
// polygons runs well above the straight-line estimate, so an exact search visits
// most of a large map. Costs a little below the estimate make it a weighted A*:
// paths at most a quarter longer than the best (a few percent in practice) found
// six times faster on the 1 km map.
constexpr float kSearchCostScale = 0.8f;

// Built on first use and shared by every filter. Jump starts at 2, so a metre of it counts as two
// of plain ground.
std::array<float, NavAreas::Count>& AreaCosts() {
  static std::array<float, NavAreas::Count> costs = [] {
    std::array<float, NavAreas::Count> c;
    c.fill(1.0f);
    c[NavAreas::Jump] = 2.0f;
    return c;
  }();
  return costs;
}

// NaN or infinity in one coordinate carries into the sum, so one test covers all three.
bool Finite(const Vec3& v) { return std::isfinite(v.x + v.y + v.z); }

}  // namespace

namespace nav {
// Made afresh for each query, so a changed area cost counts from the next one on.
dtQueryFilter MakeFilter(int areaMask) {
  dtQueryFilter f;
  // AllAreas, -1, becomes 0xffff: all 16 area bits.
  f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  f.setExcludeFlags(0);
  for (int a = 0; a < NavAreas::Count; ++a)
    f.setAreaCost(ToRecastArea(a), kSearchCostScale * AreaCosts()[static_cast<size_t>(a)]);
  return f;
}
}  // namespace nav

NavMeshWorld::NavMeshWorld(Scene&) : impl_(std::make_unique<Impl>()) {}
NavMeshWorld::~NavMeshWorld() = default;

NavMeshWorld* NavMeshWorld::Active() { return Engine::ActiveScene().FindSystem<NavMeshWorld>(); }

// The old mesh goes first, so after a failed bake the scene has none rather than an outdated one.
bool NavMeshWorld::Build(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings) {
  Clear();
  settings_ = settings;
  std::string error;
  nav::NavMeshPtr mesh = nav::BuildNavMesh(sources, settings, error);
  if (!mesh) {
    Log::Warning("navmesh bake: {}; the scene has no navmesh", error);
    return false;
  }
  nav::QueryPtr query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) {
    Log::Error("navmesh bake: could not make the path query");
    return false;
  }
  // Both are stored only once the query works. Moving the owners leaves the mesh at the address
  // the query was given.
  impl_->mesh = std::move(mesh);
  impl_->query = std::move(query);
  return true;
}

void NavMeshWorld::Clear() {
  // The query points into the mesh, so it goes first.
  impl_->query.reset();
  impl_->mesh.reset();
}

bool NavMeshWorld::ready() const { return impl_->query != nullptr; }

int NavMeshWorld::tileCount() const {
  const dtNavMesh* m = impl_->mesh.get();
  if (!m) return 0;
  int n = 0;
  // Counts over the mesh's capacity; a slot without a header holds no tile.
  for (int i = 0; i < m->getMaxTiles(); ++i)
    if (m->getTile(i)->header) ++n;
  return n;
}

int NavMeshWorld::polygonCount() const {
  const dtNavMesh* m = impl_->mesh.get();
  if (!m) return 0;
  int n = 0;
  for (int i = 0; i < m->getMaxTiles(); ++i)
    if (const dtMeshTile* t = m->getTile(i); t->header) n += t->header->polyCount;
  return n;
}

NavMeshTriangulation NavMeshWorld::Triangulation() const {
  NavMeshTriangulation out;
  Triangulation(out);
  return out;
}

// Flattens all tiles into one triangle list. Emptying `out` instead of replacing it lets a caller
// reuse its memory.
void NavMeshWorld::Triangulation(NavMeshTriangulation& out) const {
  out.vertices.clear();
  out.indices.clear();
  out.areas.clear();
  const dtNavMesh* m = impl_->mesh.get();
  if (!m) return;
  for (int i = 0; i < m->getMaxTiles(); ++i) {
    const dtMeshTile* tile = m->getTile(i);
    if (!tile->header) continue;
    const int base = static_cast<int>(out.vertices.size());
    const int nv = tile->header->vertCount;
    for (ptrdiff_t v = 0; v < nv; ++v)
      out.vertices.emplace_back(tile->verts[v * 3], tile->verts[v * 3 + 1], tile->verts[v * 3 + 2]);
    // Each tile adds its polygon corners and then its detail vertices, so two bases are needed to
    // renumber its triangles.
    const int detailBase = static_cast<int>(out.vertices.size());
    for (ptrdiff_t v = 0; v < tile->header->detailVertCount; ++v)
      out.vertices.emplace_back(tile->detailVerts[v * 3], tile->detailVerts[v * 3 + 1], tile->detailVerts[v * 3 + 2]);
    for (int p = 0; p < tile->header->polyCount; ++p) {
      const dtPoly& poly = tile->polys[p];
      // These are links between two points and have no surface.
      if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
      const dtPolyDetail& pd = tile->detailMeshes[p];
      for (int j = 0; j < pd.triCount; ++j) {
        // Four bytes per triangle: three vertex numbers and edge flags, which are not used here.
        const unsigned char* t = &tile->detailTris[(size_t{pd.triBase} + j) * 4];
        for (int k = 0; k < 3; ++k) {
          // Numbers below vertCount are the polygon's own corners, the rest its detail vertices:
          // with 4 corners, 5 means the second detail vertex of this polygon.
          int idx = t[k] < poly.vertCount ? base + poly.verts[t[k]]
                                          : detailBase + static_cast<int>(pd.vertBase) + (t[k] - poly.vertCount);
          out.indices.push_back(idx);
        }
        out.areas.push_back(nav::FromRecastArea(poly.getArea()));
      }
    }
  }
}

bool NavMeshWorld::SamplePosition(const Vec3& p, NavMeshHit& hit, float maxDistance, int areaMask) const {
  // Filled in as a miss first, so every early return leaves a consistent answer.
  hit = NavMeshHit{};
  hit.position = p;
  hit.distance = INFINITY;
  // Written as !(x >= 0) so that NaN is refused along with negative distances.
  if (!ready() || !Finite(p) || !(maxDistance >= 0) || !std::isfinite(maxDistance) || areaMask == 0) return false;
  dtQueryFilter filter = nav::MakeFilter(areaMask);
  // A distance of 0 still needs a box with some size to search.
  float r = std::max(maxDistance, 1e-3f);
  const float ext[3] = {r, r, r};
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(impl_->query->findNearestPoly(&p.x, ext, &filter, &ref, nearest)) || !ref) return false;
  Vec3 found(nearest[0], nearest[1], nearest[2]);
  float d = glm::length(found - p);
  // The search box reaches further at its corners than maxDistance: with 1 m up to about 1.73 m.
  // This cuts it back to a sphere, with a little room for rounding.
  if (d > maxDistance + 1e-4f) return false;
  unsigned char area = 0;
  impl_->mesh->getPolyArea(ref, &area);
  hit.position = found;
  hit.distance = d;
  hit.mask = 1 << nav::FromRecastArea(area);
  hit.hit = true;
  return true;
}

// Finds the polygons from start to end, then pulls the corners tight through them. `path` is
// emptied first, so on false it has no corners and is PathInvalid. A partial path still returns
// true.
bool NavMeshWorld::CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path) const {
  path.ClearCorners();
  if (!ready() || !Finite(from) || !Finite(to) || areaMask == 0) return false;
  dtQueryFilter filter = nav::MakeFilter(areaMask);
  dtNavMeshQuery& q = *impl_->query;
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  // Success with a zero reference means that no polygon lies within reach.
  if (dtStatusFailed(q.findNearestPoly(&from.x, kPathExtents, &filter, &startRef, start)) || !startRef) return false;
  if (dtStatusFailed(q.findNearestPoly(&to.x, kPathExtents, &filter, &endRef, end)) || !endRef) return false;
  std::vector<dtPolyRef>& polys = impl_->pathPolys;
  polys.resize(kMaxPathPolys);
  int npolys = 0;
  dtStatus st = q.findPath(startRef, endRef, start, end, &filter, polys.data(), &npolys, kMaxPathPolys);
  if (dtStatusFailed(st) || npolys == 0) return false;
  // The last polygon is checked as well, so a route that stops short is partial whatever the
  // status says.
  bool partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || polys[static_cast<size_t>(npolys - 1)] != endRef;
  float goal[3] = {end[0], end[1], end[2]};
  // The end lies outside the last polygon reached, so the path finishes at that polygon's point
  // closest to it.
  if (partial) q.closestPointOnPoly(polys[static_cast<size_t>(npolys - 1)], end, goal, nullptr);
  std::vector<float>& corners = impl_->pathCorners;
  // Three floats per corner.
  corners.resize(size_t{kMaxCorners} * 3);
  int ncorners = 0;
  if (dtStatusFailed(q.findStraightPath(start, goal, polys.data(), npolys, corners.data(), nullptr, nullptr, &ncorners,
                                        kMaxCorners)) ||
      ncorners == 0)
    return false;
  for (int i = 0; i < ncorners; ++i)
    path.corners.emplace_back(corners[static_cast<size_t>(i) * 3], corners[static_cast<size_t>(i) * 3 + 1],
                              corners[static_cast<size_t>(i) * 3 + 2]);
  path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

// Walks along the mesh from the point nearest `from` and returns true only when an edge stops the
// ray. A clear ray returns false but still reports `to` and its distance; a query that could not
// run leaves the distance infinite.
bool NavMeshWorld::Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit, int areaMask) const {
  hit = NavMeshHit{};
  hit.position = from;
  hit.distance = INFINITY;
  if (!ready() || !Finite(from) || !Finite(to) || areaMask == 0) return false;
  dtQueryFilter filter = nav::MakeFilter(areaMask);
  dtNavMeshQuery& q = *impl_->query;
  dtPolyRef startRef = 0;
  float start[3];
  if (dtStatusFailed(q.findNearestPoly(&from.x, kPathExtents, &filter, &startRef, start)) || !startRef) return false;
  float t = 0, normal[3] = {0, 0, 0};
  std::vector<dtPolyRef>& visited = impl_->rayPolys;
  visited.resize(256);
  int nvisited = 0;
  if (dtStatusFailed(q.raycast(startRef, start, &to.x, &filter, &t, normal, visited.data(), &nvisited, 256)))
    return false;
  Vec3 s(start[0], start[1], start[2]);
  hit.hit = true;
  // Detour gives the hit as a fraction of the way, and a huge value when nothing was hit.
  if (t > 1) {
    // Reached the end without leaving the mesh.
    hit.position = to;
    hit.distance = glm::length(to - s);
    hit.hit = false;
    return false;
  }
  // A fraction of 0.25 on an 8 m ray puts the hit 2 m from the start.
  hit.position = s + (to - s) * t;
  hit.normal = Vec3(normal[0], normal[1], normal[2]);
  hit.distance = glm::length(hit.position - s);
  return true;
}

// --- NavMesh ----------------------------------------------------------------------

bool NavMesh::Bake(Scene& scene, const NavMeshBuildSettings& settings) {
  std::vector<NavMeshBuildSource> sources;
  for (auto& o : scene.objects()) {
    // Only live objects that are active along with their parents take part, as they stand at this
    // moment; later moves need a new bake.
    if (!o->IsAlive() || !o->activeInHierarchy()) continue;
    for (NavMeshSource* s : o->GetComponents<NavMeshSource>())
      if (s->enabled() && s->mesh) sources.push_back({s->mesh, o->transform().localToWorldMatrix(), s->area});
  }
  return BakeFromSources(scene, sources, settings);
}

bool NavMesh::BakeFromSources(Scene& scene, const std::vector<NavMeshBuildSource>& sources,
                              const NavMeshBuildSettings& settings) {
  return NavMeshWorld::Of(scene).Build(sources, settings);
}

void NavMesh::Clear(Scene& scene) {
  if (auto* w = scene.FindSystem<NavMeshWorld>()) w->Clear();
}

bool NavMesh::baked() {
  auto* w = NavMeshWorld::Active();
  return w && w->ready();
}

int NavMesh::GetAreaFromName(std::string_view name) {
  // The position in this list is the area id, so the order must follow NavAreas. Names must match
  // exactly, and an unknown one gives -1.
  static constexpr std::string_view kNames[] = {"Walkable", "Not Walkable", "Jump", "CoinArea", "Road"};
  for (int i = 0; i < 5; ++i)
    if (kNames[i] == name) return i;
  return -1;
}

float NavMesh::GetAreaCost(int area) {
  // An id out of range costs 0, which no real area can, as SetAreaCost stores at least 1.
  return area >= 0 && area < NavAreas::Count ? AreaCosts()[static_cast<size_t>(area)] : 0.0f;
}

// Holds for all scenes from the next query on. Unknown areas and non-finite costs are ignored, and
// 0.5 is stored as 1.
void NavMesh::SetAreaCost(int area, float cost) {
  // Below 1 an area would be cheaper than the distance estimate and paths would
  // wander; the floor keeps the search bounded.
  if (area >= 0 && area < NavAreas::Count && std::isfinite(cost))
    AreaCosts()[static_cast<size_t>(area)] = std::max(cost, 1.0f);
}

NavMeshTriangulation NavMesh::CalculateTriangulation() {
  NavMeshTriangulation out;
  CalculateTriangulation(out);
  return out;
}

void NavMesh::CalculateTriangulation(NavMeshTriangulation& out) {
  if (auto* w = NavMeshWorld::Active()) {
    w->Triangulation(out);
  } else {
    // Emptied so that triangles from an earlier call do not pass for the current mesh.
    out.vertices.clear();
    out.indices.clear();
    out.areas.clear();
  }
}

bool NavMesh::SamplePosition(const Vec3& p, NavMeshHit& hit, float maxDistance, int areaMask) {
  if (auto* w = NavMeshWorld::Active()) return w->SamplePosition(p, hit, maxDistance, areaMask);
  // The same values a failed search in a real world leaves, so callers need not tell the two
  // apart.
  hit = NavMeshHit{p, {0, 1, 0}, INFINITY, 0, false};
  return false;
}

bool NavMesh::CalculatePath(const Vec3& from, const Vec3& to, int areaMask, NavMeshPath& path) {
  if (auto* w = NavMeshWorld::Active()) return w->CalculatePath(from, to, areaMask, path);
  path.ClearCorners();
  return false;
}

bool NavMesh::Raycast(const Vec3& from, const Vec3& to, NavMeshHit& hit, int areaMask) {
  if (auto* w = NavMeshWorld::Active()) return w->Raycast(from, to, hit, areaMask);
  hit = NavMeshHit{from, {0, 1, 0}, INFINITY, 0, false};
  return false;
}

}  // namespace sc
