// Bakes a tiled Recast/Detour navmesh from world-space triangles. Tiles are built
// on a few worker threads (each tile only reads the shared triangle soup) and
// added to the mesh in tile order, so the result does not depend on timing.
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/core/Log.h"
#include "engine/nav/NavInternal.h"

namespace sc::nav {
namespace {

// The ground inside a "Not Walkable" obstacle: Recast sees only the obstacle's
// surfaces, so the floor under a closed box would stay walkable without this.
struct Blocker {
  // y repeats the base height; the outline itself is x and z.
  std::vector<float> hull;  // convex outline on the ground plane, xyz per corner
  float hmin = 0, hmax = 0;
  float lo[2] = {0, 0}, hi[2] = {0, 0};  // x, z bounds
};

// World-space triangles of all sources in shared lists. areas has one entry for every three in
// tris, and the tile workers only read it, so it must be complete before they start.
struct Soup {
  std::vector<float> verts;          // xyz
  std::vector<int> tris;             // three vertex indices each
  std::vector<unsigned char> areas;  // Recast area per triangle
  std::vector<Blocker> blockers;
  // Inside out, so the first vertex sets both ends. A soup without triangles is turned away before
  // these are used.
  float bmin[3] = {INFINITY, INFINITY, INFINITY};
  float bmax[3] = {-INFINITY, -INFINITY, -INFINITY};
};

// Convex hull of points on the x-z plane (monotone chain), counter-clockwise.
std::vector<Vec2> Hull(std::vector<Vec2> p) {
  // The chain needs points from left to right, and sorting also puts duplicates side by side for
  // unique.
  std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  p.erase(std::unique(p.begin(), p.end()), p.end());
  // Too few distinct points for an area; Gather drops outlines with fewer than three corners.
  if (p.size() < 3) return p;
  auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  std::vector<Vec2> h(2 * p.size());
  size_t k = 0;
  // First chain, left to right. A corner that does not turn left is taken back, straight ones
  // included: of (0,0), (1,0), (2,0) the middle point goes, as its cross product is 0.
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // Second chain, right to left from the last point but one. t stops it from taking back corners
  // of the first chain.
  for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The second chain ends on the starting point, which is already the first corner. Points on one
  // line leave two corners.
  h.resize(k - 1);
  return h;
}

// Moves each source into world space and appends it to the shared lists, then sorts out steep
// faces at the end, when world-space normals can be had. Bad areas and indices are counted and
// logged once per bake.
Soup Gather(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& s) {
  Soup soup;
  size_t badArea = 0, badIndex = 0;
  for (const auto& src : sources) {
    if (!src.mesh) continue;
    const Mesh& m = *src.mesh;
    if (m.released()) {
      // A drawOnly mesh after its upload: its ground would be missing from the bake.
      Log::Error("navmesh bake: '{}' is for drawing only and its triangles are gone, skipped", m.name);
      continue;
    }
    int area = src.area;
    if (area < 0 || area >= NavAreas::Count) {
      ++badArea;
      area = NavAreas::Walkable;
    }
    // Shifts the mesh's own indices into the shared list: with 100 vertices already there, index 2
    // becomes 102.
    const int base = static_cast<int>(soup.verts.size() / 3);
    for (const Vec3& v : m.vertices) {
      Vec3 w = Vec3(src.transform * Vec4(v, 1));
      // A broken vertex moves to the origin instead of being left out, so the indices after it
      // still match and the bounds stay finite.
      if (!std::isfinite(w.x + w.y + w.z)) w = Vec3(0);
      soup.verts.insert(soup.verts.end(), {w.x, w.y, w.z});
      for (int k = 0; k < 3; ++k) {
        soup.bmin[k] = std::min(soup.bmin[k], w[k]);
        soup.bmax[k] = std::max(soup.bmax[k], w[k]);
      }
    }
    const size_t nv = m.vertices.size();
    // The outline is the convex hull of all the vertices, so the hollow of an L-shaped obstacle is
    // blocked as well.
    if (area == NavAreas::NotWalkable && nv >= 3) {
      Blocker b;
      std::vector<Vec2> flat;
      b.hmin = INFINITY;
      b.hmax = -INFINITY;
      for (size_t i = 0; i < nv; ++i) {
        const float* w = &soup.verts[(static_cast<size_t>(base) + i) * 3];
        // Vec2's y holds world z from here on.
        flat.emplace_back(w[0], w[2]);
        b.hmin = std::min(b.hmin, w[1]);
        b.hmax = std::max(b.hmax, w[1]);
      }
      std::vector<Vec2> hull = Hull(flat);
      if (hull.size() >= 3) {
        b.lo[0] = b.lo[1] = INFINITY;
        b.hi[0] = b.hi[1] = -INFINITY;
        for (Vec2 h : hull) {
          b.hull.insert(b.hull.end(), {h.x, b.hmin, h.y});
          b.lo[0] = std::min(b.lo[0], h.x);
          b.hi[0] = std::max(b.hi[0], h.x);
          b.lo[1] = std::min(b.lo[1], h.y);
          b.hi[1] = std::max(b.hi[1], h.y);
        }
        // Reach the floor the obstacle stands on, a step below its base.
        b.hmin -= s.agentMaxClimb;
        soup.blockers.push_back(std::move(b));
      }
    }
    // An incomplete triple at the end is ignored.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
      // Checked against this mesh's own count before base is added; otherwise a bad index could
      // land on another mesh's vertex.
      if (a >= nv || b >= nv || c >= nv) {
        ++badIndex;
        continue;
      }
      soup.tris.insert(soup.tris.end(), {base + int(a), base + int(b), base + int(c)});
      // Null-area triangles stay in the soup: they are still voxelised as solid matter, only not
      // as floor.
      soup.areas.push_back(area == NavAreas::NotWalkable ? RC_NULL_AREA : ToRecastArea(area));
    }
  }
  if (badArea) Log::Warning("navmesh bake: {} sources with an area outside 0..15 baked as Walkable", badArea);
  if (badIndex) Log::Warning("navmesh bake: {} triangles index past their mesh's vertices, skipped", badIndex);
  // Steep faces are walls whatever their area says. Either winding counts as a
  // floor, so a ground mesh built facing the other way still bakes.
  const float minUp = std::cos(std::clamp(s.agentMaxSlope, 0.0f, 89.0f) * math::Deg2Rad);
  for (size_t t = 0; t < soup.areas.size(); ++t) {
    const float* a = &soup.verts[static_cast<size_t>(soup.tris[t * 3]) * 3];
    const float* b = &soup.verts[static_cast<size_t>(soup.tris[t * 3 + 1]) * 3];
    const float* c = &soup.verts[static_cast<size_t>(soup.tris[t * 3 + 2]) * 3];
    // |n.y| / length is the cosine of the slope. With a 45 degree limit minUp is about 0.707, so a
    // 60 degree face, at 0.5, becomes a wall. The negated length test also catches triangles
    // without area and NaN.
    Vec3 n = glm::cross(Vec3(b[0] - a[0], b[1] - a[1], b[2] - a[2]), Vec3(c[0] - a[0], c[1] - a[1], c[2] - a[2]));
    float len = glm::length(n);
    if (!(len > 1e-12f) || std::fabs(n.y) / len < minUp) soup.areas[t] = RC_NULL_AREA;
  }
  return soup;
}

// One tile's input and output. data comes from Detour's allocator and belongs to the job until
// addTile succeeds; it stays null for a tile with nothing walkable.
struct TileJob {
  int tx = 0, ty = 0;
  std::vector<int> tris;  // triangle numbers overlapping the tile (with border)
  unsigned char* data = nullptr;
  int size = 0;
};

struct Config {
  rcConfig base{};
  float tileWorld = 0;
};

Config MakeConfig(const NavMeshBuildSettings& s, const Soup& soup) {
  Config c;
  rcConfig& r = c.base;
  // The floors keep the divisions below away from zero.
  r.cs = std::max(s.cellSize, 0.05f);
  r.ch = std::max(s.cellHeight, 0.05f);
  r.walkableSlopeAngle = std::clamp(s.agentMaxSlope, 0.0f, 89.0f);
  r.walkableHeight = std::max(1, static_cast<int>(std::ceil(s.agentHeight / r.ch)));
  r.walkableClimb = std::max(0, static_cast<int>(std::floor(s.agentMaxClimb / r.ch)));
  r.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / r.cs)));
  r.maxEdgeLen = static_cast<int>(s.edgeMaxLength / r.cs);
  r.maxSimplificationError = s.edgeMaxError;
  // Recast wants an area in cells, so a size of 8 becomes 64.
  r.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
  r.mergeRegionArea = 20 * 20;
  r.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  r.tileSize = std::clamp(s.tileSize, 16, 1024);
  // Margin voxelised around each tile so that erosion and regions at its edge see the neighbouring
  // ground. A radius of 2 gives 5 cells, and a 128-cell tile is built 138 wide.
  r.borderSize = r.walkableRadius + 3;
  r.width = r.tileSize + r.borderSize * 2;
  r.height = r.tileSize + r.borderSize * 2;
  // Zero makes BuildTile leave the detail mesh out.
  r.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : r.cs * s.detailSampleDistance;
  r.detailSampleMaxError = r.ch * s.detailSampleMaxError;
  rcVcopy(r.bmin, soup.bmin);
  rcVcopy(r.bmax, soup.bmax);
  r.bmax[1] += s.agentHeight;  // room above the highest surface
  c.tileWorld = r.tileSize * r.cs;
  return c;
}

// One tile, start to finish; false only on a Recast failure (an empty tile is fine).
bool BuildTile(const Config& c, const Soup& soup, TileJob& job) {
  // Logging and timers are off, and each call has its own context, so workers share none.
  rcContext ctx(false);
  rcConfig cfg = c.base;
  // The tile's box plus its border. With 96 m tiles and a 3.75 m border, tile 1 runs from 92.25 to
  // 195.75 m past the soup's minimum.
  cfg.bmin[0] = c.base.bmin[0] + job.tx * c.tileWorld - cfg.borderSize * cfg.cs;
  cfg.bmin[2] = c.base.bmin[2] + job.ty * c.tileWorld - cfg.borderSize * cfg.cs;
  cfg.bmax[0] = c.base.bmin[0] + (job.tx + 1) * c.tileWorld + cfg.borderSize * cfg.cs;
  cfg.bmax[2] = c.base.bmin[2] + (job.ty + 1) * c.tileWorld + cfg.borderSize * cfg.cs;
  // Success with data left null, which the caller skips.
  if (job.tris.empty()) return true;

  // Recast takes one run of indices, so this tile's triangles are copied out; the vertices are
  // used in place.
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  tris.reserve(job.tris.size() * 3);
  areas.reserve(job.tris.size());
  for (int t : job.tris) {
    size_t at = static_cast<size_t>(t) * 3;
    tris.insert(tris.end(), {soup.tris[at], soup.tris[at + 1], soup.tris[at + 2]});
    areas.push_back(soup.areas[static_cast<size_t>(t)]);
  }
  const int nv = static_cast<int>(soup.verts.size() / 3);

  // Frees whatever is still held on every return. A pointer released earlier must be set to null,
  // as hf is below, or it would be freed twice.
  struct Free {
    rcHeightfield* hf = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    ~Free() {
      rcFreeHeightField(hf);
      rcFreeCompactHeightfield(chf);
      rcFreeContourSet(cset);
      rcFreePolyMesh(pmesh);
      rcFreePolyMeshDetail(dmesh);
    }
  } f;

  f.hf = rcAllocHeightfield();
  if (!f.hf || !rcCreateHeightfield(&ctx, *f.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return false;
  if (!rcRasterizeTriangles(&ctx, soup.verts.data(), nv, tris.data(), areas.data(), static_cast<int>(areas.size()),
                            *f.hf, cfg.walkableClimb))
    return false;
  // The first filter lets the agent step onto low things such as kerbs; the next two then take
  // away ledges and places too low to stand in.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *f.hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *f.hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *f.hf);

  f.chf = rcAllocCompactHeightfield();
  if (!f.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *f.hf, *f.chf)) return false;
  // The compact field replaces it, so its memory goes back before the later stages.
  rcFreeHeightField(f.hf);
  f.hf = nullptr;
  // Marked after the filters, which could otherwise make a low obstacle walkable again, and before
  // the erosion, so the agent's radius is kept from the outline too.
  for (const Blocker& b : soup.blockers) {
    if (b.hi[0] < cfg.bmin[0] || b.lo[0] > cfg.bmax[0] || b.hi[1] < cfg.bmin[2] || b.lo[1] > cfg.bmax[2]) continue;
    rcMarkConvexPolyArea(&ctx, b.hull.data(), static_cast<int>(b.hull.size() / 3), b.hmin, b.hmax, RC_NULL_AREA,
                         *f.chf);
  }
  // Pulls walkable ground back from walls and drops by the agent's radius, so queries can treat
  // the agent as a point.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *f.chf)) return false;
  // Monotone regions keep areas apart (the layer partition merges a road into the
  // ground around it) and cost a fraction of the watershed.
  if (!rcBuildRegionsMonotone(&ctx, *f.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return false;

  f.cset = rcAllocContourSet();
  if (!f.cset || !rcBuildContours(&ctx, *f.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *f.cset)) return false;
  // No contours means no walkable ground here, which is not a failure.
  if (f.cset->nconts == 0) return true;
  f.pmesh = rcAllocPolyMesh();
  if (!f.pmesh || !rcBuildPolyMesh(&ctx, *f.cset, cfg.maxVertsPerPoly, *f.pmesh)) return false;
  // Without sampling Recast's detail builder reads out of bounds; Detour makes a
  // flat detail mesh from the polygons itself when given none.
  if (cfg.detailSampleDist > 0) {
    f.dmesh = rcAllocPolyMeshDetail();
    if (!f.dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *f.pmesh, *f.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *f.dmesh))
      return false;
  }
  // Detour numbers a tile's vertices with 16 bits, so an overfull tile counts as failed, while one
  // without polygons is merely empty.
  if (f.pmesh->npolys == 0 || f.pmesh->nverts >= 0xffff) return f.pmesh->npolys == 0;

  // Polygon flags carry the area bit, so a query's area mask is its include flags.
  for (int i = 0; i < f.pmesh->npolys; ++i) {
    unsigned char a = f.pmesh->areas[i];
    // Area 4 gets flag 1 << 4 = 16. A null area gets 0, which no mask can include.
    f.pmesh->flags[i] = a == RC_NULL_AREA ? 0 : static_cast<unsigned short>(1u << FromRecastArea(a));
  }
  dtNavMeshCreateParams p{};
  p.verts = f.pmesh->verts;
  p.vertCount = f.pmesh->nverts;
  p.polys = f.pmesh->polys;
  p.polyAreas = f.pmesh->areas;
  p.polyFlags = f.pmesh->flags;
  p.polyCount = f.pmesh->npolys;
  p.nvp = f.pmesh->nvp;
  if (f.dmesh) {
    p.detailMeshes = f.dmesh->meshes;
    p.detailVerts = f.dmesh->verts;
    p.detailVertsCount = f.dmesh->nverts;
    p.detailTris = f.dmesh->tris;
    p.detailTriCount = f.dmesh->ntris;
  }
  // Back to metres from the rounded cells: a radius of 1 m that became 2 cells of 0.75 is stored
  // as 1.5.
  p.walkableHeight = cfg.walkableHeight * cfg.ch;
  p.walkableRadius = cfg.walkableRadius * cfg.cs;
  p.walkableClimb = cfg.walkableClimb * cfg.ch;
  p.tileX = job.tx;
  p.tileY = job.ty;
  p.tileLayer = 0;
  rcVcopy(p.bmin, f.pmesh->bmin);
  rcVcopy(p.bmax, f.pmesh->bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  return dtCreateNavMeshData(&p, &job.data, &job.size);
}

// Smallest power of two not below v; 0 and 1 both give 1.
unsigned NextPow2(unsigned v) {
  unsigned p = 1;
  while (p < v) p <<= 1;
  return p;
}
// Rounded down, hence exact for the powers of two passed in.
unsigned Log2(unsigned v) {
  unsigned r = 0;
  while (v >>= 1) ++r;
  return r;
}

}  // namespace

// Gathers the triangles, sorts them into tiles, bakes the tiles in parallel and adds them to one
// mesh. Returns null with `error` set when nothing usable comes out; single failed tiles only
// cause a warning and leave holes.
NavMeshPtr BuildNavMesh(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings,
                        std::string& error) {
  Soup soup = Gather(sources, settings);
  if (soup.tris.empty()) {
    error = "no triangles in the sources";
    return nullptr;
  }
  Config cfg = MakeConfig(settings, soup);
  const float tw = cfg.tileWorld;
  const int tilesX = std::max(1, static_cast<int>(std::ceil((soup.bmax[0] - soup.bmin[0]) / tw)));
  const int tilesZ = std::max(1, static_cast<int>(std::ceil((soup.bmax[2] - soup.bmin[2]) / tw)));
  // Tile and polygon numbers share 22 bits of a 32-bit reference, leaving Detour the 10 it
  // requires for its salt. 121 tiles round up to 128, so 7 bits, and 15 remain for up to 32768
  // polygons per tile.
  const unsigned tileBits = std::min(Log2(NextPow2(static_cast<unsigned>(tilesX * tilesZ))), 14u);
  if ((1u << tileBits) < static_cast<unsigned>(tilesX * tilesZ)) {
    error = "the map is too large for the cell size";
    return nullptr;
  }
  const unsigned polyBits = 22 - tileBits;

  // Bin triangles into the tiles they may touch (their box widened by the border).
  auto tile = [tilesX](int x, int z) { return static_cast<size_t>(z) * static_cast<size_t>(tilesX) + size_t(x); };
  std::vector<TileJob> jobs(static_cast<size_t>(tilesX) * static_cast<size_t>(tilesZ));
  for (int z = 0; z < tilesZ; ++z)
    for (int x = 0; x < tilesX; ++x) {
      jobs[tile(x, z)].tx = x;
      jobs[tile(x, z)].ty = z;
    }
  const float border = cfg.base.borderSize * cfg.base.cs;
  const int ntris = static_cast<int>(soup.areas.size());
  for (int t = 0; t < ntris; ++t) {
    float lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
    for (int k = 0; k < 3; ++k) {
      const float* v = &soup.verts[static_cast<size_t>(soup.tris[t * 3 + k]) * 3];
      lo[0] = std::min(lo[0], v[0]);
      hi[0] = std::max(hi[0], v[0]);
      lo[1] = std::min(lo[1], v[2]);
      hi[1] = std::max(hi[1], v[2]);
    }
    // With 96 m tiles and a 3.75 m border, a triangle from 90 to 100 m goes to tiles 0 and 1. The
    // clamp holds boxes widened past the grid, or lying on its far edge, inside it.
    int x0 = std::clamp(static_cast<int>(std::floor((lo[0] - border - soup.bmin[0]) / tw)), 0, tilesX - 1);
    int x1 = std::clamp(static_cast<int>(std::floor((hi[0] + border - soup.bmin[0]) / tw)), 0, tilesX - 1);
    int z0 = std::clamp(static_cast<int>(std::floor((lo[1] - border - soup.bmin[2]) / tw)), 0, tilesZ - 1);
    int z1 = std::clamp(static_cast<int>(std::floor((hi[1] + border - soup.bmin[2]) / tw)), 0, tilesZ - 1);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) jobs[tile(x, z)].tris.push_back(t);
  }

  // Hands out tile numbers. No two workers get the same one, so each job is written by a single
  // thread without a lock.
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++)
      if (!BuildTile(cfg, soup, jobs[i])) failed = true;
  };
  int threads = std::clamp(settings.threads, 1, 16);
  threads = std::min<int>(threads, static_cast<int>(jobs.size()));
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too: 4 threads means 3 new ones.
  for (int i = 1; i < threads; ++i) pool.emplace_back(worker);
  worker();
  // The jobs may be read only after every worker has ended.
  for (auto& t : pool) t.join();

  NavMeshPtr mesh(dtAllocNavMesh());
  dtNavMeshParams params{};
  rcVcopy(params.orig, soup.bmin);
  params.tileWidth = tw;
  params.tileHeight = tw;
  params.maxTiles = static_cast<int>(1u << tileBits);
  params.maxPolys = static_cast<int>(1u << polyBits);
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    // The mesh has taken no tile yet, so all the data is still ours to free.
    for (auto& j : jobs) dtFree(j.data);
    error = "Detour refused the mesh parameters";
    return nullptr;
  }
  int tiles = 0;
  for (auto& j : jobs) {
    if (!j.data) continue;
    // With DT_TILE_FREE_DATA the mesh owns the data once the tile is added; on failure it stays
    // with us and is freed here.
    if (dtStatusFailed(mesh->addTile(j.data, j.size, DT_TILE_FREE_DATA, 0, nullptr)))
      dtFree(j.data);
    else
      ++tiles;
    j.data = nullptr;
  }
  if (failed) Log::Warning("navmesh bake: some tiles failed to build and are missing");
  if (tiles == 0) {
    error = "nothing walkable in the sources";
    return nullptr;
  }
  return mesh;
}

}  // namespace sc::nav
