#include "content/world/Roads.h"

#include <algorithm>
#include <cmath>

namespace sc::content {
namespace {

Vec3 Flat(Vec2 p) { return {p.x, 0, p.y}; }

float SegmentDistance(Vec3 p, Vec3 a, Vec3 b) {
  Vec2 q{p.x, p.z}, a2{a.x, a.z}, ab{b.x - a.x, b.z - a.z};
  float len2 = glm::dot(ab, ab);
  float t = len2 > 0 ? std::clamp(glm::dot(q - a2, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(q - (a2 + ab * t));
}

float Heading(Vec3 from, Vec3 to) { return std::atan2(to.x - from.x, to.z - from.z) * math::Rad2Deg; }

// The circuit's control points, anticlockwise seen from above: east along the start
// straight, the long left-hander up the east side, an S-bend, the hairpin at the
// north-east corner, the chicane at the top, and back down the west side past the
// access road. The east side keeps clear of the ridge's foothills (x > 350).
const std::vector<Vec2> kCircuitControl{
    {70, 172},  {130, 172}, {190, 172}, {250, 174}, {300, 190}, {322, 235}, {318, 290},
    {290, 322}, {298, 362}, {316, 398}, {288, 422}, {240, 410}, {200, 380}, {170, 336},
    {130, 350}, {95, 392},  {55, 386},  {40, 340},  {58, 290},  {45, 240},  {40, 200},
};
constexpr Vec2 kStartLine{200, 172};

Circuit MakeCircuit() {
  Circuit c;
  std::vector<Vec3> line = SmoothLine(kCircuitControl, true, 8);
  // Start the loop at the sample nearest the start/finish line.
  size_t start = 0;
  float best = 1e9f;
  for (size_t i = 0; i < line.size(); ++i) {
    float d = glm::length(Vec2(line[i].x, line[i].z) - kStartLine);
    if (d < best) best = d, start = i;
  }
  std::rotate(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(start), line.end());
  c.centreline = line;
  for (size_t i = 0; i < line.size(); ++i) c.length += glm::distance(line[i], line[(i + 1) % line.size()]);
  c.startLine = line[0];
  c.startYaw = Heading(line[0], line[1]);
  // A staggered grid: the pole 6 m behind the line on the right, then every 4 m
  // back, alternating sides 3 m off the centre line.
  for (int k = 0; k < 8; ++k) {
    float behind = 6.0f + 4.0f * float(k), walked = 0;
    Vec3 at = line[0], dir{0, 0, 1};
    for (size_t step = 0; step < line.size(); ++step) {
      size_t j = (line.size() - step) % line.size(), prev = (line.size() - step - 1) % line.size();
      float seg = glm::distance(line[j], line[prev]);
      if (walked + seg >= behind) {
        float t = (behind - walked) / seg;
        at = line[j] + (line[prev] - line[j]) * t;
        dir = glm::normalize(line[j] - line[prev]);
        break;
      }
      walked += seg;
    }
    Vec3 right{dir.z, 0, -dir.x};
    float side = (k % 2 == 0) ? 3.0f : -3.0f;
    c.grid.push_back({at + right * side, std::atan2(dir.x, dir.z) * math::Rad2Deg});
  }
  return c;
}

std::vector<RoadLine> MakeNetwork() {
  std::vector<RoadLine> roads;
  auto straight = [](Vec2 a, Vec2 b) { return std::vector<Vec3>{Flat(a), Flat(b)}; };
  auto curve = [](const std::vector<Vec2>& control) { return SmoothLine(control, false, 8); };
  // The four trunk roads the first levels were laid on: the main road north-south
  // past the base, the village high street east, the depot road west and the
  // range road north-west.
  roads.push_back({"MainRoad", straight({0, -300}, {0, 300}), kRoadWidth, NavAreas::Road});
  roads.push_back({"EastRoad", straight({0, 100}, {300, 100}), kRoadWidth, NavAreas::CoinArea});
  roads.push_back({"WestRoad", straight({-300, -100}, {0, -100}), kRoadWidth, NavAreas::CoinArea});
  roads.push_back({"NorthRoad", straight({-300, 200}, {0, 200}), kRoadWidth, NavAreas::CoinArea});
  const Circuit& c = RaceCircuit();
  roads.push_back({"Circuit", c.centreline, c.width, NavAreas::Road, Surface::Asphalt, true});
  // The circuit's access road leaves the main road north of the village and meets
  // the start straight short of the grid.
  roads.push_back({"CircuitRoad", curve({{0, 140}, {40, 142}, {75, 148}, {100, 166}}), 8, NavAreas::CoinArea});
  // From the village's east end down the foot of the ridge, over the east bridge to
  // the anti-aircraft emplacement.
  roads.push_back(
      {"RiverRoad",
       curve({{300, 100}, {325, 85}, {338, 40}, {336, -20}, {318, -75}, {296, -125}, {278, -165}, {262, -195}}),
       kRoadWidth, NavAreas::CoinArea});
  // From the main road's south end round the southern hill to the quarry, and the
  // branch up to the emplacement: with the river road a loop round the south-east.
  roads.push_back(
      {"QuarryRoad",
       curve({{0, -300}, {8, -325}, {40, -338}, {100, -332}, {170, -318}, {230, -322}, {268, -340}, {300, -362}}),
       kRoadWidth, NavAreas::CoinArea});
  roads.push_back({"AARoad", curve({{230, -322}, {238, -280}, {250, -240}, {262, -195}}), 8, NavAreas::CoinArea});
  // The main road's north end bends west above the tank range and comes back down
  // to the range road's end.
  roads.push_back({"NorthLoop",
                   curve({{0, 300},
                          {-6, 325},
                          {-40, 345},
                          {-110, 352},
                          {-190, 335},
                          {-260, 300},
                          {-300, 255},
                          {-306, 220},
                          {-300, 200}}),
                   kRoadWidth, NavAreas::CoinArea});
  // The village's back street: from the main road behind the base's east side past
  // the square to the high street's far end, and the church lane between them.
  roads.push_back({"VillageLane",
                   curve({{0, 62}, {40, 60}, {90, 50}, {130, 45}, {170, 45}, {205, 55}, {225, 75}, {232, 100}}), 8,
                   NavAreas::CoinArea});
  roads.push_back({"ChurchLane", straight({150, 100}, {150, 45}), 7, NavAreas::CoinArea});
  // Through the barrier gate to the hangar apron inside the base.
  roads.push_back({"BaseDrive", curve({{0, 5}, {-30, 5}, {-40, 12}, {-47, 26}}), 8, NavAreas::Road});
  // Dirt tracks: behind the tank range from the range road to the depot, and along
  // the river's south bank into the south-west woods.
  roads.push_back({"RangeTrack",
                   curve({{-300, 200}, {-322, 170}, {-338, 110}, {-342, 40}, {-330, -40}, {-312, -80}, {-300, -100}}),
                   6, NavAreas::Walkable, Surface::Dirt});
  roads.push_back({"SouthTrack",
                   curve({{0, -232}, {-60, -246}, {-130, -262}, {-200, -268}, {-260, -252}, {-320, -232}}), 5,
                   NavAreas::Walkable, Surface::Dirt});
  return roads;
}

}  // namespace

std::vector<Vec3> SmoothLine(const std::vector<Vec2>& c, bool loop, float spacing) {
  std::vector<Vec3> out;
  const size_t n = c.size();
  if (n < 2) {
    for (Vec2 p : c) out.push_back(Flat(p));
    return out;
  }
  auto at = [&](long i) {
    if (loop) return c[static_cast<size_t>((i % long(n) + long(n)) % long(n))];
    return c[static_cast<size_t>(std::clamp(i, 0L, long(n) - 1))];
  };
  const size_t segments = loop ? n : n - 1;
  for (size_t s = 0; s < segments; ++s) {
    long i = static_cast<long>(s);
    Vec2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    int steps = std::max(1, static_cast<int>(std::ceil(glm::length(p2 - p1) / std::max(spacing, 0.5f))));
    for (int k = 0; k < steps; ++k) {
      float t = float(k) / float(steps), t2 = t * t, t3 = t2 * t;
      Vec2 p = 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                       (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
      out.push_back(Flat(p));
    }
  }
  if (!loop) out.push_back(Flat(c.back()));
  return out;
}

const Circuit& RaceCircuit() {
  static const Circuit circuit = MakeCircuit();
  return circuit;
}

const std::vector<RoadLine>& RoadNetwork() {
  static const std::vector<RoadLine> roads = MakeNetwork();
  return roads;
}

float DistanceToRoadEdge(Vec3 p, bool withTracks) {
  float best = 1e9f;
  for (const RoadLine& r : RoadNetwork()) {
    if (r.surface == Surface::Dirt && !withTracks) continue;
    const size_t n = r.points.size();
    const size_t segs = r.loop ? n : (n > 0 ? n - 1 : 0);
    for (size_t i = 0; i < segs; ++i)
      best = std::min(best, SegmentDistance(p, r.points[i], r.points[(i + 1) % n]) - r.width * 0.5f);
  }
  return best;
}

}  // namespace sc::content
