// The race circuit's furniture. The asphalt itself is one of the map's roads
// (Roads.cpp); here are the kerbs, the start line, the grid boxes, the gantry over
// the line, the grandstand and the pit garages beside the start straight.
#include <cmath>

#include "content/art/Art.h"
#include "content/world/Roads.h"
#include "content/world/WorldKit.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"

namespace sc::content {
namespace {

const Color kBlack = Color::Hex(0x1C1C1C);

// The circuit's surface height: its ribbon is drawn a little above the ground.
constexpr float kPaintY = 0.12f;
// The top of the paint on it (a paint's thickness above).
constexpr float kPaintTop = kPaintY + 0.01f;

Vec3 Dir(const std::vector<Vec3>& line, size_t i) {
  const size_t n = line.size();
  Vec3 d = line[(i + 1) % n] - line[i];
  d.y = 0;
  return glm::length(d) > 1e-4f ? glm::normalize(d) : Vec3(0, 0, 1);
}

// A flat face `size` (x, z) across, facing up at `center`'s height: the top of
// a kerb block or a patch of paint, whose other faces nobody sees.
void TopFace(MeshBuilder& b, Vec3 center, Vec2 size) {
  const float hx = size.x * 0.5f, hz = size.y * 0.5f;
  b.AddQuad({center.x - hx, center.y, center.z - hz}, {center.x - hx, center.y, center.z + hz},
            {center.x + hx, center.y, center.z + hz}, {center.x + hx, center.y, center.z - hz}, {0, 1, 0});
}

// Red and white kerbs along both edges wherever the loop bends tighter than a
// gentle sweep (more than 5 degrees per sample).
void Kerbs(MeshBuilder& b, const Circuit& c) {
  const auto& line = c.centreline;
  const size_t n = line.size();
  for (size_t i = 0; i < n; ++i) {
    Vec3 d0 = Dir(line, (i + n - 1) % n), d1 = Dir(line, i), d2 = Dir(line, (i + 1) % n);
    float turn = std::max(std::acos(std::clamp(glm::dot(d0, d1), -1.0f, 1.0f)),
                          std::acos(std::clamp(glm::dot(d1, d2), -1.0f, 1.0f)));
    if (turn < 5 * math::Deg2Rad) continue;
    Vec3 a = line[i], e = line[(i + 1) % n];
    float len = glm::distance(a, e);
    float yaw = std::atan2(d1.x, d1.z) * math::Rad2Deg;
    b.SetTransform((a + e) * 0.5f, math::Euler(0, yaw, 0));
    // Each block shows its top and its two long sides; only the first and the
    // last of a sample's four close their ends (the others touch the next block),
    // and none has a bottom (a whole box was twice the vertices, and the kerbs
    // were half of what a view of the circuit drew).
    for (float side : {-1.0f, 1.0f})
      for (int k = 0; k < 4; ++k) {
        b.SetColor(((i * 4 + size_t(k)) % 2) ? art::paint::White : art::paint::Red);
        const float x = side * (c.width * 0.5f + 0.2f), z = -len * 0.5f + len * (float(k) + 0.5f) / 4;
        const float hx = 0.5f, hz = (len / 4 + 0.05f) * 0.5f, top = 0.12f;
        TopFace(b, {x, top, z}, {hx * 2, hz * 2});
        for (float edge : {-hx, hx})
          b.AddQuad({x + edge, 0, z - hz}, {x + edge, 0, z + hz}, {x + edge, top, z + hz}, {x + edge, top, z - hz},
                    {edge, 0, 0});
        if (k == 0 || k == 3) {
          const float end = k == 0 ? -hz : hz;
          b.AddQuad({x - hx, 0, z + end}, {x + hx, 0, z + end}, {x + hx, top, z + end}, {x - hx, top, z + end},
                    {0, 0, end});
        }
      }
  }
  b.ResetTransform();
}

// The chequered start/finish line and a white box for every grid slot.
void LineAndGrid(MeshBuilder& b, const Circuit& c) {
  b.SetTransform(c.startLine, math::Euler(0, c.startYaw, 0));
  const int across = static_cast<int>(c.width);
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < across; ++k) {
      b.SetColor(((row + k) % 2) ? art::paint::White : kBlack);
      TopFace(b, {-c.width * 0.5f + float(k) + 0.5f, kPaintTop, float(row) - 1.0f}, {1, 1});
    }
  b.SetColor(art::paint::White);
  for (const GridSlot& g : c.grid) {
    b.SetTransform(g.position, math::Euler(0, g.yaw, 0));
    TopFace(b, {0, kPaintTop, 2.6f}, {2.6f, 0.3f});
    TopFace(b, {-1.3f, kPaintTop, 1.6f}, {0.2f, 2.0f});
    TopFace(b, {1.3f, kPaintTop, 1.6f}, {0.2f, 2.0f});
  }
  b.ResetTransform();
}

// The gantry over the line: two posts clear of the track and a banner beam.
void Gantry(Scene& s, Transform* parent, const Circuit& c) {
  MeshBuilder b("gantry");
  float post = c.width * 0.5f + 1.5f;
  b.SetColor(art::paint::Steel);
  for (float side : {-1.0f, 1.0f}) b.AddBox({side * post, 3.75f, 0}, {0.6f, 7.5f, 0.6f});
  b.AddBox({0, 7.2f, 0}, {post * 2 + 0.6f, 0.6f, 0.6f});
  b.SetColor(art::paint::Red);
  b.AddBox({0, 6.2f, 0}, {c.width, 1.4f, 0.3f});
  b.SetColor(art::paint::White);
  for (int k = 0; k < 8; ++k) b.AddBox({-4.2f + 1.2f * float(k), 6.2f, -0.2f}, {0.6f, 0.6f, 0.05f});
  SceneObject* g = art::MeshObject(s, parent, "StartGantry", b.BuildDrawOnly());
  Place(g, c.startLine, c.startYaw);
  for (float side : {-1.0f, 1.0f}) {
    auto* box = g->AddComponent<BoxCollider>();
    box->center = {side * post, 3.75f, 0};
    box->size = {0.6f, 7.5f, 0.6f};
  }
}

// A stepped grandstand `length` metres long rising along local +z; its front (local
// z = 0) faces the track.
SceneObject* Grandstand(Scene& s, Transform* parent, float length) {
  MeshBuilder b("grandstand");
  for (int step = 0; step < 5; ++step) {
    b.SetColor(step % 2 ? art::paint::Grey : art::paint::White);
    float depth = 2.0f, h = 0.9f * float(step + 1);
    b.AddBox({0, h * 0.5f, depth * float(step) + 1}, {length, h, depth});
    // Spectators: a row of coloured blocks on every step.
    for (float x = -length * 0.5f + 1.5f; x < length * 0.5f - 1; x += 2.5f) {
      b.SetColor((int(x * 7 + float(step) * 3) % 3 == 0) ? art::paint::SignalOrange
                 : (int(x * 5 + float(step)) % 2 == 0)   ? art::paint::Glass
                                                         : art::paint::Red);
      b.AddBox({x, h + 0.45f, depth * float(step) + 1}, {0.6f, 0.9f, 0.5f});
    }
  }
  b.SetColor(art::paint::Steel);
  for (float x : {-length * 0.5f + 0.3f, 0.0f, length * 0.5f - 0.3f}) b.AddBox({x, 4, 9.5f}, {0.4f, 8, 0.4f});
  b.SetColor(art::paint::Red);
  b.AddTaperedBox({0, 8.2f, 5}, {length + 2, 0.4f, 11}, {1, 1});
  return Solid(art::MeshObject(s, parent, "Grandstand", b.BuildDrawOnly()), 1.0f);
}

// The pit garages: a long low building with roller doors, backs to the infield.
SceneObject* PitGarages(Scene& s, Transform* parent, float length) {
  MeshBuilder b("pits");
  b.SetColor(art::paint::White);
  b.AddBox({0, 2.5f, 0}, {length, 5, 10});
  b.SetColor(art::paint::SteelDark);
  b.AddBox({0, 5.2f, 0}, {length + 1, 0.4f, 11});
  b.SetColor(art::paint::Grey);
  for (float x = -length * 0.5f + 4; x < length * 0.5f - 2; x += 6) b.AddBox({x, 1.8f, -5.02f}, {4.4f, 3.6f, 0.05f});
  b.SetColor(art::paint::Red);
  b.AddBox({0, 4.3f, -5.05f}, {length, 0.6f, 0.05f});
  return Solid(art::MeshObject(s, parent, "PitGarages", b.BuildDrawOnly()), 1.0f);
}

}  // namespace

void BuildCircuitDressing(Scene& s, Transform* parent) {
  const Circuit& c = RaceCircuit();
  SceneObject* root = s.CreateObject("RaceCircuit", parent);
  Transform* t = &root->transform();
  MeshBuilder paint("circuit-paint");
  Kerbs(paint, c);
  LineAndGrid(paint, c);
  art::MeshObject(s, t, "KerbsAndGrid", paint.BuildDrawOnly());
  Gantry(s, t, c);
  // The grandstand faces the line from the outside of the straight (the right of
  // the driving direction), the garages face it from the infield.
  Vec3 fwd{std::sin(c.startYaw * math::Deg2Rad), 0, std::cos(c.startYaw * math::Deg2Rad)};
  Vec3 right{fwd.z, 0, -fwd.x};
  float edge = c.width * 0.5f;
  Place(Grandstand(s, t, 48), c.startLine + right * (edge + 6), c.startYaw + 90);
  Place(PitGarages(s, t, 42), c.startLine - fwd * 30.0f - right * (edge + 12), c.startYaw - 90);
}

}  // namespace sc::content
