// The village: houses facing its three streets (the high street, the back lane and
// the church lane), a paved square with the well, and the church across the square
// from the church lane. Houses are set along the streets rather than listed, so
// moving a street moves its houses with it.
#include <cmath>

#include "content/art/Art.h"
#include "content/world/Roads.h"
#include "content/world/WorldKit.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshBuilder.h"

namespace sc::content {
namespace {

constexpr Vec2 kSquare{150, 36};     // centre of the village square
constexpr Vec2 kSquareSize{46, 30};  // metres along x and z
constexpr Vec3 kChurch{150, 0, 5};   // the church, its door facing the square (+z)
constexpr Vec3 kWell{138, 0, 30};

bool InRect(Vec2 p, Vec2 centre, Vec2 size, float margin) {
  return std::abs(p.x - centre.x) < size.x * 0.5f + margin && std::abs(p.y - centre.y) < size.y * 0.5f + margin;
}

// The village's streets and how far along each the houses run.
struct Street {
  const char* road;
  float fromX, toX;  // houses only between these x
};
const Street kStreets[] = {{"EastRoad", 36, 292}, {"VillageLane", 30, 240}, {"ChurchLane", 0, 400}};

const RoadLine* FindRoad(const char* name) {
  for (const RoadLine& r : RoadNetwork())
    if (r.name == name) return &r;
  return nullptr;
}

void Houses(Scene& s, Transform* parent) {
  std::vector<Vec2> placed;
  Scatter rnd{11};
  for (const Street& street : kStreets) {
    const RoadLine* road = FindRoad(street.road);
    if (!road) continue;
    const auto& pts = road->points;
    float carry = 8;  // metres to the next house along the street
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      Vec3 a = pts[i], b = pts[i + 1];
      float len = glm::distance(a, b);
      Vec3 dir = (b - a) / std::max(len, 1e-3f), right{dir.z, 0, -dir.x};
      for (float t = carry; t < len; t += 15) {
        Vec3 p = a + dir * t;
        carry = t + 15 - len;
        if (p.x < street.fromX || p.x > street.toX) continue;
        for (float side : {-1.0f, 1.0f}) {
          Vec3 at = p + right * (side * (road->width * 0.5f + 5.5f));
          Vec2 flat{at.x, at.z};
          // Off every road (a house is about 7 m across its corners), off the
          // square and the churchyard, and clear of its neighbours.
          if (DistanceToRoadEdge(at, true) < 4.2f || InRect(flat, kSquare, kSquareSize, 4) ||
              InRect(flat, {kChurch.x, kChurch.z - 1}, {12, 22}, 4) || NearRiver(at, 10))
            continue;
          bool crowded = false;
          for (Vec2 q : placed) crowded = crowded || glm::distance(q, flat) < 9.5f;
          if (crowded) continue;
          placed.push_back(flat);
          float yaw = std::atan2(-side * right.x, -side * right.z) * math::Rad2Deg;  // the door to the street
          Place(Solid(art::MakeBuilding(s, art::BuildingKind::House, parent)), at, yaw + rnd.Range(-5, 5));
          // A garden tree behind some of the houses.
          if (rnd.Next() < 0.45f) {
            Vec3 back = at + right * (side * 7.0f) + dir * rnd.Range(-3, 3);
            if (DistanceToRoadEdge(back, true) > 3)
              Place(Trunk(art::MakeTree(s, art::TreeKind::Round, parent, rnd.Range(5, 7))), back, rnd.Range(0, 360));
          }
        }
      }
      if (carry < 0) carry = 0;
    }
  }
}

void Square(Scene& s, Transform* parent) {
  MeshBuilder b("square");
  b.SetColor(Color::Hex(0xA39A86));
  b.AddBox({kSquare.x, 0.04f, kSquare.y}, {kSquareSize.x, 0.04f, kSquareSize.y});
  b.SetColor(Color::Hex(0x8C836F));
  // A darker paving border and the path to the church door.
  for (float side : {-1.0f, 1.0f}) {
    b.AddBox({kSquare.x + side * (kSquareSize.x * 0.5f - 0.5f), 0.045f, kSquare.y}, {1, 0.04f, kSquareSize.y});
    b.AddBox({kSquare.x, 0.045f, kSquare.y + side * (kSquareSize.y * 0.5f - 0.5f)}, {kSquareSize.x, 0.04f, 1});
  }
  b.AddBox({kChurch.x, 0.045f, (kChurch.z + 9 + kSquare.y - kSquareSize.y * 0.5f) * 0.5f},
           {3, 0.04f, kSquare.y - kSquareSize.y * 0.5f - kChurch.z - 9 + 1});
  art::MeshObject(s, parent, "Square", b.BuildDrawOnly());
  Place(Solid(art::MakeBuilding(s, art::BuildingKind::Well, parent)), kWell);
  Place(Solid(art::MakeBuilding(s, art::BuildingKind::Church, parent), 1.0f), kChurch);
  // Benches and a market stall of crates round the square.
  for (int i = 0; i < 3; ++i)
    Place(Solid(art::MakeProp(s, art::templates::Crate, parent)), {166.0f + 1.6f * float(i), 0, 26});
  Place(Solid(art::MakeProp(s, art::templates::Crate, parent)), {167.6f, 1.6f, 26});
  // The churchyard: a low fence round the church, open at the front.
  Fence(s, parent, {kChurch.x - 8, kChurch.z + 11}, {kChurch.x - 8, kChurch.z - 13});
  Fence(s, parent, {kChurch.x - 8, kChurch.z - 13}, {kChurch.x + 8, kChurch.z - 13});
  Fence(s, parent, {kChurch.x + 8, kChurch.z - 13}, {kChurch.x + 8, kChurch.z + 11});
}

}  // namespace

void BuildVillage(Scene& s, Transform* parent) {
  SceneObject* village = s.CreateObject("Village", parent);
  Transform* t = &village->transform();
  Square(s, t);
  Houses(s, t);
}

}  // namespace sc::content
