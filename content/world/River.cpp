// The river across the south of the map: water between stone banks that a vehicle
// cannot climb, crossed only where a road has a bridge. The bridges stand wherever
// a paved road meets the water, so a new road over the river gets one by itself.
#include <cmath>

#include "content/art/Art.h"
#include "content/world/Roads.h"
#include "content/world/WorldKit.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace sc::content {
namespace {

constexpr float kWater = 16;       // metres across the water
constexpr float kBankWall = 0.7f;  // height of the stone bank above the grass
constexpr float kPiece = 6;        // the bank is built (and blocks the navmesh) in pieces this long

const std::vector<Vec3>& RiverLine() {
  static const std::vector<Vec3> line = SmoothLine(
      {{-460, -150}, {-250, -175}, {-80, -160}, {0, -165}, {120, -150}, {260, -125}, {460, -140}}, false, 12);
  return line;
}

// Where each paved road crosses the water, and how far along the river the
// crossing reaches.
struct Crossing {
  Vec3 at;
  float yaw;       // along the road
  float width;     // the road's
  float halfSpan;  // along the river
};

bool Intersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& out) {
  Vec2 r = b - a, s = d - c;
  float den = r.x * s.y - r.y * s.x;
  if (std::abs(den) < 1e-6f) return false;
  float t = ((c.x - a.x) * s.y - (c.y - a.y) * s.x) / den, u = ((c.x - a.x) * r.y - (c.y - a.y) * r.x) / den;
  if (t < 0 || t > 1 || u < 0 || u > 1) return false;
  out = a + r * t;
  return true;
}

const std::vector<Crossing>& Crossings() {
  static const std::vector<Crossing> crossings = [] {
    std::vector<Crossing> out;
    const auto& river = RiverLine();
    for (const RoadLine& road : RoadNetwork()) {
      if (road.surface != Surface::Asphalt) continue;
      const auto& p = road.points;
      for (size_t i = 0; i + 1 < p.size(); ++i)
        for (size_t k = 0; k + 1 < river.size(); ++k) {
          Vec2 hit;
          Vec2 a{p[i].x, p[i].z}, b{p[i + 1].x, p[i + 1].z}, c{river[k].x, river[k].z},
              d{river[k + 1].x, river[k + 1].z};
          if (!Intersect(a, b, c, d, hit)) continue;
          // A crossing right on a joint of either line shows up on both pieces.
          bool seen = false;
          for (const Crossing& o : out) seen = seen || glm::distance(Vec2(o.at.x, o.at.z), hit) < 1;
          if (seen) continue;
          Vec2 rd = glm::normalize(b - a), wd = glm::normalize(d - c);
          // A slanting road's footprint reaches further along the river across the
          // whole width of the banks; a metre more for the navmesh's edge erosion.
          float sine = std::max(0.3f, std::abs(rd.x * wd.y - rd.y * wd.x)), cosine = std::abs(glm::dot(rd, wd));
          float reach = (road.width * 0.5f + 1.5f) / sine + (kWater * 0.5f + 1.2f) * cosine / sine + 1;
          out.push_back({{hit.x, 0, hit.y}, std::atan2(rd.x, rd.y) * math::Rad2Deg, road.width, reach});
        }
    }
    return out;
  }();
  return crossings;
}

// The pieces of bank either side of the water, with the crossings left open.
struct Piece {
  Vec3 mid;
  float yaw, length;
};
std::vector<Piece> BankPieces() {
  std::vector<Piece> out;
  const auto& line = RiverLine();
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    Vec3 a = line[i], b = line[i + 1];
    float len = glm::distance(a, b);
    int n = std::max(1, static_cast<int>(std::round(len / kPiece)));
    Vec3 d = (b - a) / float(n);
    for (int k = 0; k < n; ++k) {
      Vec3 mid = a + d * (float(k) + 0.5f);
      bool open = false;
      for (const Crossing& c : Crossings())
        if (glm::distance(mid, c.at) < c.halfSpan + len / float(n) * 0.5f) open = true;
      if (open) continue;
      out.push_back({mid, std::atan2(d.x, d.z) * math::Rad2Deg, len / float(n) + 0.1f});
    }
  }
  return out;
}

void Bridge(Scene& s, Transform* parent, const Crossing& c) {
  const float length = kWater + 10, half = c.width * 0.5f;
  MeshBuilder b("bridge");
  b.SetColor(art::paint::Grey);
  b.AddBox({0, 0.03f, 0}, {c.width + 3.6f, 0.06f, length});
  // Abutments where the deck meets each bank, piers in the water.
  b.SetColor(Color::Hex(0x77746C));
  for (float end : {-1.0f, 1.0f}) b.AddBox({0, -0.4f, end * (length * 0.5f - 1.5f)}, {c.width + 4.5f, 0.9f, 3});
  b.AddBox({0, -0.6f, 0}, {c.width - 1, 1.2f, 2});
  b.SetColor(art::paint::White);
  for (float side : {-1.0f, 1.0f}) {
    b.AddBox({side * (half + 1.5f), 0.9f, 0}, {0.3f, 0.12f, length});
    for (float z = -length * 0.5f; z <= length * 0.5f + 0.01f; z += 2.6f)
      b.AddBox({side * (half + 1.5f), 0.45f, z}, {0.25f, 0.9f, 0.25f});
  }
  SceneObject* bridge = art::MeshObject(s, parent, "Bridge", b.BuildDrawOnly());
  Place(bridge, c.at, c.yaw);
  for (float side : {-1.0f, 1.0f}) {
    auto* rail = bridge->AddComponent<BoxCollider>();
    rail->center = {side * (half + 1.5f), 0.5f, 0};
    rail->size = {0.4f, 1.0f, length};
  }
}

}  // namespace

bool NearRiver(Vec3 p, float margin) {
  const auto& line = RiverLine();
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    Vec3 a = line[i], ab = line[i + 1] - a;
    float t = std::clamp(glm::dot(Vec2(p.x - a.x, p.z - a.z), Vec2(ab.x, ab.z)) / glm::dot(ab, ab), 0.0f, 1.0f);
    if (glm::length(Vec2(p.x - a.x - ab.x * t, p.z - a.z - ab.z * t)) < kWater * 0.5f + margin) return true;
  }
  return false;
}

void BuildRiver(Scene& s, Transform* parent) {
  SceneObject* root = s.CreateObject("River", parent);
  Transform* t = &root->transform();
  std::vector<Vec3> line = RiverLine();
  // Muddy shallows under the water's edge, then the water itself.
  for (Vec3& p : line) p.y = -0.035f;
  SceneObject* shore = art::MeshObject(s, t, "Shore", art::RoadStripMesh(line, kWater + 5, true), art::paint::Dirt);
  shore->GetComponent<MeshRenderer>()->texture = "dirt";
  for (Vec3& p : line) p.y = -0.02f;
  SceneObject* water = art::MeshObject(s, t, "Water", art::RoadStripMesh(line, kWater, true));
  water->GetComponent<MeshRenderer>()->sharedMaterial = art::WaterMaterial();

  // The stone banks: a low wall along each edge of the water, solid to vehicles.
  // One metre of bank stretched to each piece's length: every piece is a copy
  // of the same mesh (one draw), and pieces out of view are left out instead of
  // the whole river being drawn from anywhere.
  MeshBuilder bank("banks");
  bank.SetColor(Color::Hex(0x8A8478));
  for (float side : {-1.0f, 1.0f})
    bank.AddTaperedBox({side * (kWater * 0.5f + 0.6f), kBankWall * 0.5f - 0.1f, 0}, {1.4f, kBankWall + 0.2f, 1.0f},
                       {0.6f, 1});
  MeshRef bankMesh = bank.BuildDrawOnly();
  std::vector<Piece> pieces = BankPieces();
  SceneObject* bankObj = s.CreateObject("Banks", t);
  for (const Piece& p : pieces) {
    SceneObject* piece = art::MeshObject(s, &bankObj->transform(), "Bank", bankMesh);
    Place(piece, p.mid, p.yaw);
    piece->transform().SetLocalScale({1, 1, p.length});
  }
  for (const Piece& p : pieces) {
    // One collider per piece spans the water and both banks: a vehicle that
    // leaves the road meets the bank and cannot drop into the river.
    SceneObject* wall = s.CreateObject("BankWall", &bankObj->transform());
    Place(wall, p.mid, p.yaw);
    auto* box = wall->AddComponent<BoxCollider>();
    box->center = {0, 0.6f, 0};
    box->size = {kWater + 2.4f, 1.6f, p.length};
  }
  for (const Crossing& c : Crossings()) Bridge(s, t, c);
}

void AddRiverNavBlockers(std::vector<NavMeshBuildSource>& sources) {
  for (const Piece& p : BankPieces()) {
    MeshBuilder piece("nav-river-piece");
    piece.SetTransform(p.mid, math::Euler(0, p.yaw, 0));
    piece.AddBox({0, 0.6f, 0}, {kWater + 2.4f, 1.2f, p.length});
    sources.push_back({piece.Build(), Mat4(1.0f), NavAreas::NotWalkable});
  }
}

}  // namespace sc::content
