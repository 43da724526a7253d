/*
 * Turns the road centre lines into an undirected weighted graph and searches it with Dijkstra's
 * algorithm. The graph is built on the first query and shared by later ones, so road data is read
 * once. A query snaps both ends to their nearest nodes, searches between them and returns ground
 * points with the ends themselves added. Routes through several points chain such queries, with a
 * straight line for a leg that yields no path.
 */
#include "content/world/RoadGraph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <queue>
#include <utility>

#include "content/world/Roads.h"

namespace sc::content {
namespace {

constexpr float kDirtCost = 1.5f;

struct Graph {
  std::vector<Vec2> nodes;
  std::vector<std::vector<std::pair<size_t, float>>> edges;  // neighbour, cost

  void Link(size_t a, size_t b, float cost) {
    edges[a].push_back({b, cost});
    edges[b].push_back({a, cost});
  }
};

Graph MakeGraph() {
  Graph g;
  // Runs parallel to g.nodes: the index of the road each node came from, so the joining pass links
  // different roads only.
  std::vector<size_t> roadOf;
  const std::vector<RoadLine>& roads = RoadNetwork();
  for (size_t r = 0; r < roads.size(); ++r) {
    const RoadLine& road = roads[r];
    const size_t n = road.points.size();
    if (n == 0) continue;
    const float cost = road.surface == Surface::Dirt ? kDirtCost : 1.0f;
    const size_t first = g.nodes.size();
    const size_t segments = road.loop ? n : n - 1;
    g.nodes.push_back({road.points[0].x, road.points[0].z});
    roadOf.push_back(r);
    for (size_t i = 0; i < segments; ++i) {
      const Vec2 a{road.points[i].x, road.points[i].z};
      const Vec2 b{road.points[(i + 1) % n].x, road.points[(i + 1) % n].z};
      // Long straights are cut into short steps, so a road that ends on the
      // middle of another finds a point of it within a join's reach.
      const int steps = std::max(1, int(std::ceil(glm::distance(a, b) / kRoadNodeSpacing)));
      // Starts at 1 because the segment's first point is already a node. A 20 m segment gets
      // ceil(20 / 8) = 3 steps of about 6.7 m.
      for (int k = 1; k <= steps; ++k) {
        if (road.loop && i + 1 == segments && k == steps) break;  // back at the first point
        g.nodes.push_back(a + (b - a) * (float(k) / float(steps)));
        roadOf.push_back(r);
      }
    }
    // Link indexes edges by node, so the lists must exist before this road is linked.
    g.edges.resize(g.nodes.size());
    for (size_t i = first; i + 1 < g.nodes.size(); ++i)
      g.Link(i, i + 1, glm::distance(g.nodes[i], g.nodes[i + 1]) * cost);
    // With just two nodes the closing link would repeat the one already made.
    if (road.loop && g.nodes.size() - first > 2)
      g.Link(g.nodes.size() - 1, first, glm::distance(g.nodes.back(), g.nodes[first]) * cost);
  }
  for (size_t i = 0; i < g.nodes.size(); ++i)
    for (size_t j = i + 1; j < g.nodes.size(); ++j)
      if (roadOf[i] != roadOf[j]) {
        const float d = glm::distance(g.nodes[i], g.nodes[j]);
        // Joins cost their plain length, even onto dirt.
        if (d <= kRoadJoin) g.Link(i, j, d);
      }
  return g;
}

const Graph& Roads() {
  static const Graph g = MakeGraph();
  return g;
}

// The node nearest `p`, if one is within the snap distance.
std::optional<size_t> Nearest(const Graph& g, Vec2 p) {
  std::optional<size_t> best;
  float bestD = kRoadSnap;
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const float d = glm::distance(g.nodes[i], p);
    if (d <= bestD) bestD = d, best = i;
  }
  return best;
}

}  // namespace

std::vector<Vec3> RoadPath(Vec3 from, Vec3 to) {
  const Graph& g = Roads();
  const Vec2 a{from.x, from.z}, b{to.x, to.z};
  const auto start = Nearest(g, a), goal = Nearest(g, b);
  if (!start || !goal) return {};
  constexpr float kInf = std::numeric_limits<float>::infinity();
  std::vector<float> cost(g.nodes.size(), kInf);
  // The node count stands for "no predecessor"; the start keeps it, which ends the walk back from
  // the goal.
  std::vector<size_t> previous(g.nodes.size(), g.nodes.size());
  using Item = std::pair<float, size_t>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  cost[*start] = 0;
  open.push({0, *start});
  while (!open.empty()) {
    const auto [c, i] = open.top();
    open.pop();
    // A cheaper way to this node was found after this entry was queued.
    if (c > cost[i]) continue;
    // Step costs are never negative, so the goal's cost is final once popped.
    if (i == *goal) break;
    for (const auto& [j, step] : g.edges[i])
      if (c + step < cost[j]) {
        cost[j] = c + step;
        previous[j] = i;
        open.push({cost[j], j});
      }
  }
  if (cost[*goal] == kInf) return {};
  // Collected from the goal backwards, then reversed.
  std::vector<Vec3> path{Vec3(b.x, 0, b.y)};
  for (size_t i = *goal; i != g.nodes.size(); i = previous[i]) path.push_back({g.nodes[i].x, 0, g.nodes[i].y});
  path.push_back({a.x, 0, a.y});
  std::reverse(path.begin(), path.end());
  return path;
}

std::vector<Vec3> RoadRoute(const std::vector<Vec3>& via) {
  // Consecutive points within 1 cm are merged, including where a leg starts on the previous leg's
  // end.
  std::vector<Vec3> route;
  for (size_t i = 0; i < via.size(); ++i) {
    std::vector<Vec3> leg;
    if (i == 0)
      leg = {Vec3(via[0].x, 0, via[0].z)};
    else if (leg = RoadPath(via[i - 1], via[i]); leg.empty())
      leg = {Vec3(via[i - 1].x, 0, via[i - 1].z), Vec3(via[i].x, 0, via[i].z)};
    for (const Vec3& p : leg)
      if (route.empty() || glm::distance(route.back(), p) > 0.01f) route.push_back(p);
  }
  return route;
}

}  // namespace sc::content
