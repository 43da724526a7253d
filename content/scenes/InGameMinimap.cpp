#include "content/scenes/InGameMinimap.h"

#include "content/scenes/UiBuilder.h"
#include "content/world/RoadGraph.h"
#include "content/world/Roads.h"
#include "engine/ui/UiMesh.h"
#include "game/ui/ingame/DrivingMinimap.h"
#include "game/ui/ingame/DrivingRoute.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "game/ui/ingame/WrongWayWarning.h"

namespace sc::content {
namespace {

using namespace ui;

// Metres a checkpoint may stand off the path and still be taken as on it.
constexpr float kCheckpointNear = 15;

const Color kMapGround = Color::Hex(0x161A0D, 0.8f);
const Color kPaved = Color::Hex(0x9E9782);
const Color kDirt = Color::Hex(0x6E5E44);
const Color kNext = Color::Hex(0x35B6FF);     // the next goal: blue against the amber route
const Color kRival = Color::Hex(0xE8413C);    // race opponents
const Color kLater = Color::Hex(0xF4EFDC);    // checkpoints after the next
const Color kCompass = Color::Hex(0xE8413C);  // the north tick

// The map's extra width on its roads, so a 10 m road reads at a glance.
constexpr float kRoadScale = 1.3f;

std::vector<Vec2> Ground(const std::vector<Vec3>& line) {
  std::vector<Vec2> out;
  out.reserve(line.size());
  for (const Vec3& p : line) out.push_back({p.x, p.z});
  return out;
}

UiMesh* MeshChild(Scene& s, SceneObject* parent, const std::string& name, float cornerRadius) {
  SceneObject* o = Fill(s, parent, name);
  auto* m = o->AddComponent<UiMesh>();
  m->cornerRadius = cornerRadius;
  return m;
}

Image* Mark(Scene& s, SceneObject* disc, const std::string& name, float size, Color c, const std::string& sprite) {
  Image* i = Panel(s, disc, name, anchor::Center, {0, 0}, {size, size}, c, 0, sprite);
  i->raycastTarget = false;
  i->object().SetActive(false);
  return i;
}

}  // namespace

DrivingGuide BuildDrivingGuide(Scene& s, InGameUIManager& ui) {
  DrivingGuide g;
  SceneObject* hud = ui.jeepPanel.get();
  if (!hud) return g;

  constexpr float kSize = 240;
  Image* disc = Panel(s, hud, "Minimap", anchor::TopLeft, {140, -440}, {kSize, kSize}, kMapGround, kSize / 2);
  disc->raycastTarget = false;
  SceneObject* d = &disc->object();

  // Every road once, dirt under asphalt, cut to the disc by the renderer.
  UiMesh* roads = MeshChild(s, d, "Roads", kSize / 2);
  for (Surface pass : {Surface::Dirt, Surface::Asphalt})
    for (const RoadLine& r : RoadNetwork())
      if (r.surface == pass)
        roads->AddLine(Ground(r.points), r.width * kRoadScale, pass == Surface::Dirt ? kDirt : kPaved, r.loop);
  UiMesh* route = MeshChild(s, d, "Route", kSize / 2);

  Image* ring = Panel(s, d, "Ring", anchor::Center, {0, 0}, {kSize, kSize}, palette::Khaki.WithAlpha(0.5f), 0, "ring");
  ring->raycastTarget = false;
  // North: a tick on the rim that turns with the map, and an upright "N" inside it.
  UiMesh* tick = MeshChild(s, d, "NorthTick", 0);
  tick->extent = 1;
  tick->vertices = {{{-0.09f, 0.84f}, kCompass}, {{0.09f, 0.84f}, kCompass}, {{0, 1.0f}, kCompass}};
  SceneObject* letter = Node(s, d, "North", anchor::Center, {0, 0}, {22, 22});
  auto* n = letter->AddComponent<UiMesh>();
  const std::vector<Vec2> strokes{{-0.55f, -0.8f}, {-0.55f, 0.8f}, {0.55f, -0.8f}, {0.55f, 0.8f}};
  n->AddLine(strokes, 0.34f, palette::Text);

  auto* map = hud->AddComponent<DrivingMinimap>();
  for (int k = 0; k < 3; ++k)
    map->later.push_back(Mark(s, d, "Later" + std::to_string(k + 1), 20, kLater, "ring")->rect());
  map->finish = Mark(s, d, "Finish", 26, colors::White, "map_chequer")->rect();
  for (int k = 0; k < 3; ++k)
    map->opponents.push_back(Mark(s, d, "Opponent" + std::to_string(k + 1), 22, kRival, "map_square")->rect());
  map->coin = Mark(s, d, "Coin", 34, colors::White, "coin")->rect();
  map->marker = Mark(s, d, "Marker", 34, kNext, "map_diamond")->rect();
  // The player's vehicle: fixed in the middle, always pointing up.
  Image* self = Panel(s, d, "Player", anchor::Center, {0, 0}, {40, 40}, palette::Text, 0, "arrow_up");
  self->raycastTarget = false;
  Text* distance = Label(s, d, "Distance", "", anchor::Bottom, {0, -26}, {220, 40}, 30, palette::Sand);
  distance->outline = true;

  map->map = d;
  map->roads = roads;
  map->route = route;
  map->northTick = tick;
  map->northLetter = letter->GetComponent<RectTransform>();
  map->distanceText = distance;
  map->inset = 20;
  map->range = 150;
  map->routeWidth = 9;
  g.minimap = map;

  // In the middle of the screen: it grows about the centre, clear of the top-left
  // buttons as they grow too.
  Image* warn = Panel(s, hud, "WrongWay", anchor::Center, {0, 0}, {640, 110}, palette::Bad, 24);
  warn->raycastTarget = false;
  Label(s, &warn->object(), "Text", "WRONG WAY", anchor::Center, {0, 0}, {620, 100}, 64, palette::Text)->raycastTarget =
      false;
  warn->object().SetActive(false);
  auto* wrong = hud->AddComponent<WrongWayWarning>();
  wrong->warning = &warn->object();
  g.wrongWay = wrong;
  return g;
}

std::vector<size_t> CheckpointPoints(const std::vector<Vec2>& path, const std::vector<CheckpointData>& checkpoints) {
  std::vector<size_t> out;
  size_t from = 0;
  for (const CheckpointData& c : checkpoints) {
    const Vec2 at{c.position.x, c.position.z};
    size_t best = from, nearest = from;
    float bestD = 1e9f, nearestD = 1e9f;
    bool close = false;
    for (size_t i = from; i < path.size(); ++i) {
      const float dist = glm::distance(path[i], at);
      if (dist < nearestD) nearestD = dist, nearest = i;
      if (dist <= kCheckpointNear) {
        close = true;
        if (dist < bestD) bestD = dist, best = i;
      } else if (close) {
        break;  // past its first pass
      }
    }
    from = close ? best : nearest;
    out.push_back(from);
  }
  return out;
}

DrivingRoute* BuildDrivingRoute(SceneObject& level, const DrivingLevelData& d) {
  auto* r = level.AddComponent<DrivingRoute>();
  const DrivingMissionData& m = d.mission;
  if (m.kind == "freeroam") return r;
  std::vector<Vec3> via{d.start.position};
  const std::vector<Vec3>& points = m.kind == "race" ? m.raceWaypoints : d.route;
  via.insert(via.end(), points.begin(), points.end());
  via.push_back(d.finish.position);
  std::vector<Vec2> path = Ground(RoadRoute(via));
  std::vector<size_t> at = m.kind == "race" ? std::vector<size_t>{} : CheckpointPoints(path, m.checkpoints);
  r->SetPath(std::move(path), std::move(at));
  return r;
}

}  // namespace sc::content
