// Ground, terrain and roads: the surfaces the vehicles drive on.
#include <cmath>

#include "content/art/Art.h"
#include "content/art/ModelKit.h"
#include "engine/core/SceneObject.h"

namespace sc::art {
using namespace kit;

MaterialRef WaterMaterial() {
  // Made on the first call and shared after that: scrolling its texture offset, as
  // ShowcaseTurntable does, moves the water wherever this material is used.
  static MaterialRef m = MakeMaterial("WaterMaterial", colors::White, "water");
  return m;
}

MeshRef GroundMesh(float size, Color color) {
  MeshBuilder b("ground");
  b.SetColor(color);
  float h = size * 0.5f;
  // A size of 600 gives 75 repeats along each side.
  float uv = size / 8.0f;  // grass texture repeats every 8 m
  b.AddQuad({-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}, {0, 1, 0}, {0, 0}, {uv, 0}, {uv, uv}, {0, uv});
  return b.Build();
}

MeshRef TerrainMesh(int cells, float size, const HeightFn& height) {
  // At least one cell keeps the step's division valid; at most 512 limits the grid to 513 x 513
  // heights.
  cells = std::clamp(cells, 1, 512);
  MeshBuilder b("terrain");
  float step = size / float(cells), h0 = -size * 0.5f;
  std::vector<float> hs(size_t(cells + 1) * size_t(cells + 1));
  for (int j = 0; j <= cells; ++j)
    for (int i = 0; i <= cells; ++i) {
      float y = height ? height(h0 + step * float(i), h0 + step * float(j)) : 0.0f;
      // Heights are sampled once per grid corner, row by row, so neighbouring cells meet without
      // cracks. A missing height function gives flat ground, and NaN or infinity becomes 0 before
      // it can spoil normals and colours.
      hs[size_t(j) * size_t(cells + 1) + size_t(i)] = std::isfinite(y) ? y : 0.0f;
    }
  auto P = [&](int i, int j) {
    return Vec3(h0 + step * float(i), hs[size_t(j) * size_t(cells + 1) + size_t(i)], h0 + step * float(j));
  };
  const Color grassA = paint::Grass, grassB = Color::Hex(0x647F37), dirt = paint::Dirt, rock = Color::Hex(0x8A877C);
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      Vec3 a = P(i, j), bb = P(i + 1, j), c = P(i + 1, j + 1), d = P(i, j + 1);
      for (int t = 0; t < 2; ++t) {
        // The cell is split along the diagonal a-c: first a, bb, c, then a, c, d.
        Vec3 p0 = a, p1 = t ? c : bb, p2 = t ? d : c;
        Vec3 n = glm::normalize(glm::cross(p1 - p0, p2 - p0));
        // 0 is level and 1 is vertical; fabs makes the result independent of the winding. Dirt
        // starts at about 49 degrees (n.y below 0.65) and rock at about 66 (below 0.4).
        float slope = 1 - std::fabs(n.y);
        float y = (p0.y + p1.y + p2.y) / 3.0f;
        Color col = ((i + j) % 2) ? grassA : grassB;
        if (slope > 0.35f) col = dirt;
        // Tested last so that rock wins over dirt on steep or high triangles.
        if (slope > 0.6f || y > 40) col = rock;
        b.SetColor(col);
        float u = 1.0f / 8.0f;
        // Texture coordinates come from x and z alone, so the pattern runs on across cells at the
        // same 8 m repeat as GroundMesh.
        b.AddTriangle(p0, p1, p2, {0, 1, 0}, {p0.x * u, p0.z * u}, {p1.x * u, p1.z * u}, {p2.x * u, p2.z * u});
      }
    }
  return b.Build();
}

MeshRef RoadStripMesh(const std::vector<Vec3>& pts, float width, bool drawOnly) {
  MeshBuilder b("road");
  b.SetColor(colors::White);
  if (pts.size() < 2) return b.Build();
  float hw = width * 0.5f, v = 0;
  auto side = [&](size_t i) {
    // The direction at a point runs from its previous to its next neighbour; the first and last
    // points use themselves for the missing one. Dropping y keeps the road level across, and
    // coinciding points fall back to +z because a zero vector can't be normalized.
    Vec3 d = pts[std::min(i + 1, pts.size() - 1)] - pts[i > 0 ? i - 1 : 0];
    d.y = 0;
    if (glm::length(d) < 1e-5f) d = {0, 0, 1};
    d = glm::normalize(d);
    return Vec3(d.z, 0, -d.x);  // right of the driving direction
  };
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    // The next segment computes the same side vector for the shared point, so the strip has no
    // gaps or overlaps at bends.
    Vec3 s0 = side(i) * hw, s1 = side(i + 1) * hw;
    Vec3 lift(0, 0.05f, 0);
    float len = glm::length(pts[i + 1] - pts[i]);
    // One texture repeat is as long as the road is wide: at width 7, a segment of 14 advances v by
    // 2.
    float v1 = v + len / width;
    b.AddQuad(pts[i] - s0 + lift, pts[i] + s0 + lift, pts[i + 1] + s1 + lift, pts[i + 1] - s1 + lift, {0, 1, 0}, {0, v},
              {1, v}, {1, v1}, {0, v1});
    v = v1;
  }
  return drawOnly ? b.BuildDrawOnly() : b.Build();
}

namespace {
// Dirt shoulders either side of a straight run along z.
void Shoulders(MeshBuilder& b, float z0, float z1) {
  b.SetColor(paint::Dirt);
  for (float s : {-1.0f, 1.0f}) {
    // The shoulder's inner edge lies 0.02 below the asphalt and slopes down outward.
    float x0 = s * 4.0f, x1 = s * 5.2f;
    b.AddQuad({x0, 0.03f, z0}, {x1, 0.01f, z0}, {x1, 0.01f, z1}, {x0, 0.03f, z1}, {0, 1, 0});
  }
}

MeshRef StraightRoad() {
  return Cached("road_straight", [](MeshBuilder& b) {
    b.SetColor(colors::White);
    // 12 long by 8 wide gives v = 12 / 8 = 1.5.
    b.AddQuad({-4, 0.05f, -6}, {4, 0.05f, -6}, {4, 0.05f, 6}, {-4, 0.05f, 6}, {0, 1, 0}, {0, 0}, {1, 0}, {1, 1.5f},
              {0, 1.5f});
  });
}

MeshRef StraightShoulders() {
  return Cached("road_straight_shoulders", [](MeshBuilder& b) { Shoulders(b, -6, 6); });
}

MeshRef CornerRoad() {
  return Cached("road_corner", [](MeshBuilder& b) {
    // Quarter circle about (6, -6): enters the tile at (0, -6) heading +z and
    // leaves it at (6, 0) heading +x.
    const int seg = 8;
    Vec3 c(6, 0.05f, -6);
    float v = 0;
    for (int i = 0; i < seg; ++i) {
      float a0 = math::Pi - math::Pi * 0.5f * float(i) / float(seg);
      float a1 = math::Pi - math::Pi * 0.5f * float(i + 1) / float(seg);
      Vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
      float v1 = v + (math::Pi * 0.5f * 6.0f / float(seg)) / 8.0f;
      b.SetColor(colors::White);
      // Radii 2 and 10 about the centre give the 8 wide road. The inner edge takes u = 1 because
      // it meets x = 4 at the entry, where the straight piece also has u = 1.
      b.AddQuad(c + d0 * 2.0f, c + d0 * 10.0f, c + d1 * 10.0f, c + d1 * 2.0f, {0, 1, 0}, {1, v}, {0, v}, {0, v1},
                {1, v1});
      v = v1;
    }
  });
}

MeshRef JunctionRoad() {
  return Cached("road_junction", [](MeshBuilder& b) {
    // A crossing: plain asphalt in the middle (no centre line), roads out all four ways.
    b.SetColor(paint::Asphalt);
    b.AddQuad({-6, 0.05f, -6}, {6, 0.05f, -6}, {6, 0.05f, 6}, {-6, 0.05f, 6}, {0, 1, 0});
    b.SetColor(paint::White);
    for (int i = 0; i < 6; ++i) {
      float x = -3.5f + 1.4f * float(i);
      b.AddQuad({x, 0.06f, 4.4f}, {x + 0.7f, 0.06f, 4.4f}, {x + 0.7f, 0.06f, 5.6f}, {x, 0.06f, 5.6f}, {0, 1, 0});
    }
  });
}

MeshRef BridgeDeck() {
  return Cached("road_bridge_deck", [](MeshBuilder& b) {
    b.SetColor(colors::White);
    // As on the straight piece, v is length over width: 24 / 8 = 3.
    b.AddQuad({-4, 0.05f, -12}, {4, 0.05f, -12}, {4, 0.05f, 12}, {-4, 0.05f, 12}, {0, 1, 0}, {0, 0}, {1, 0}, {1, 3},
              {0, 3});
  });
}

MeshRef BridgeMesh() {
  return Cached("road_bridge", [](MeshBuilder& b) {
    b.SetColor(Color::Hex(0x8E8C82));
    b.AddBox({0, -0.5f, 0}, {9.4f, 1.0f, 24});
    // The pillars end at y = -0.5, inside the slab, which spans -1 to 0.
    for (float z : {-6.0f, 6.0f}) b.AddBox({0, -4.0f, z}, {2.0f, 7.0f, 2.0f});
    b.SetColor(paint::Steel);
    for (float x : {-4.5f, 4.5f}) {
      b.AddBox({x, 0.9f, 0}, {0.15f, 0.12f, 24});
      // The <= gives 13 posts, 2 apart, with one at both ends.
      for (int i = 0; i <= 12; ++i) b.AddBox({x, 0.45f, -12 + 2.0f * float(i)}, {0.12f, 0.9f, 0.12f});
    }
  });
}
}  // namespace

SceneObject* MakeRoadPiece(Scene& s, RoadPiece kind, Transform* parent) {
  // The asphalt ("Surface", with the "road" texture) and the untextured rest.
  const char* name = "Road";
  // A kind fills only the meshes it has: the corner has no structure, and the junction no surface,
  // so its plain asphalt gets no road texture.
  MeshRef surface, rest;
  switch (kind) {
    case RoadPiece::Straight:
      name = "RoadStraight", surface = StraightRoad(), rest = StraightShoulders();
      break;
    case RoadPiece::Corner:
      name = "RoadCorner", surface = CornerRoad();
      break;
    case RoadPiece::Junction:
      name = "RoadJunction", rest = JunctionRoad();
      break;
    case RoadPiece::Bridge:
      name = "Bridge", surface = BridgeDeck(), rest = BridgeMesh();
      break;
  }
  SceneObject* root = Node(s, parent, name);
  if (surface) Part(s, &root->transform(), "Surface", surface)->GetComponent<MeshRenderer>()->texture = "road";
  if (rest) Part(s, &root->transform(), "Structure", rest);
  return root;
}

}  // namespace sc::art
