#include "game/ui/ingame/DrivingMinimap.h"

#include <cmath>
#include <string>

#include "game/missions/driving/CheckPointSystem.h"
#include "game/missions/driving/FreeRoamManager.h"
#include "game/missions/driving/RouteGuide.h"
#include "game/ui/ingame/DrivingRoute.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {
namespace {
Vec2 Ground(Vec3 p) { return {p.x, p.z}; }
}  // namespace

float DrivingMinimap::HeadingUp(Vec3 forward, float fallback) {
  if (forward.x * forward.x + forward.z * forward.z < 1e-8f) return fallback;
  // Yaw from north towards east; turning the map anticlockwise by it puts the
  // heading at the top.
  return std::atan2(forward.x, forward.z) * math::Rad2Deg;
}

Vec2 DrivingMinimap::MapPoint(Vec2 world, Vec2 player, float rotation, float radius, float range, bool clamp) {
  if (range <= 0) return {0, 0};
  // The same turn and scale as the road mesh's (UiMesh::Place), so a marker
  // sits on the road it stands on.
  const float a = rotation * math::Deg2Rad, c = std::cos(a), s = std::sin(a);
  const Vec2 q = world - player;
  Vec2 p = Vec2(c * q.x - s * q.y, s * q.x + c * q.y) * (radius / range);
  const float len = glm::length(p);
  if (clamp && len > radius) p *= radius / len;
  return p;
}

float DrivingMinimap::radius() const {
  const RectTransform* rt = map ? map->GetComponent<RectTransform>() : nullptr;
  const float half = rt ? rt->sizeDelta.x * 0.5f : 110.0f;
  return std::max(1.0f, half - inset);
}

void DrivingMinimap::Place(const Ref<RectTransform>& m, std::optional<Vec2> world, bool clamp) {
  if (!m) return;
  std::optional<Vec2> at;
  if (world) {
    const float r = radius();
    const Vec2 p = MapPoint(*world, player_, rotation_, r, range, clamp);
    // Unclamped markers show only inside the rim.
    if (clamp || glm::dot(p, p) <= r * r) at = p;
  }
  if (at) m->anchoredPosition = *at;
  if (m->object().activeSelf() != bool(at)) m->object().SetActive(bool(at));
}

void DrivingMinimap::SetDistance(std::optional<float> metres) {
  const int shown = metres ? int(std::lround(*metres)) : -1;
  // Written only when the figure changes: a steady readout formats nothing.
  if (!distanceText || shown == shownMetres_) return;
  shownMetres_ = shown;
  distanceText->SetText(shown >= 0 ? std::to_string(shown) + " m" : std::string());
}

void DrivingMinimap::Show(DrivingRoute* r, Vec3 position, Vec3 forward, std::optional<Vec3> goal) {
  player_ = Ground(position);
  rotation_ = HeadingUp(forward, rotation_);
  for (UiMesh* m : {roads.get(), route.get()})
    if (m) {
      m->origin = player_;
      m->rotation = rotation_;
      m->extent = range * (radius() + inset) / radius();
    }
  if (northTick) northTick->rotation = rotation_;
  if (northLetter) northLetter->anchoredPosition = MapPoint({0, 1}, {0, 0}, rotation_, radius() - 22, 1, false);

  // The level's path: its triangles made once a level, then only started
  // further along as the vehicle goes.
  if (route) {
    if (!routeBuilt_ || shownRoute_.get() != r) {
      route->vertices.clear();
      if (r) route->AddLine(r->path(), routeWidth, routeColor);
      shownRoute_ = r;
      routeBuilt_ = true;
    }
    route->first = r ? r->segment() * 6 : 0;
  }

  const bool race = r && !r->opponents.empty();
  const bool roam = r && r->freeRoam;
  std::optional<Vec2> next;
  if (goal && !race && !roam) next = Ground(*goal);
  Place(marker, next, true);

  // The checkpoints after the next one, while they are on the map.
  CheckPointSystem* cps = r ? r->checkpoints.get() : nullptr;
  const size_t nextLeg = r ? r->NextLeg() : 0;
  for (size_t k = 0; k < later.size(); ++k) {
    std::optional<Vec2> at;
    const size_t i = nextLeg + 1 + k;
    if (cps && i < cps->CheckPoints.size())
      if (SceneObject* cp = cps->CheckPoints[i].get()) at = Ground(cp->transform().position());
    Place(later[k], at, false);
  }

  // The finish, while it is on the map (a delivery's is the diamond's once next).
  std::optional<Vec2> end;
  if (r && !roam && !r->path().empty()) end = r->path().back();
  Place(finish, end, false);

  for (size_t k = 0; k < opponents.size(); ++k) {
    std::optional<Vec2> at;
    if (r && k < r->opponents.size())
      if (SceneObject* o = r->opponents[k].get(); o && o->activeInHierarchy()) at = Ground(o->transform().position());
    Place(opponents[k], at, false);
  }

  std::optional<Vec2> coinAt;
  if (roam && r->freeRoam->isCoinSpawned)
    if (SceneObject* c = r->freeRoam->coin.get(); c && c->activeInHierarchy())
      coinAt = Ground(c->transform().position());
  Place(coin, coinAt, true);

  // What is next, in metres: along the route to the checkpoint or the finish, in
  // a straight line to the coin.
  std::optional<float> metres;
  if (coinAt)
    metres = glm::distance(*coinAt, player_);
  else if (r && r->path().size() >= 2 && (next || race))
    metres = r->MetresToLegEnd(player_);
  else if (next)
    metres = glm::distance(*next, player_);
  SetDistance(metres);
}

void DrivingMinimap::Update() {
  CarController* car = VehicleSceneManager::activePlayerVehicle();
  DrivingRoute* r = DrivingRoute::Active();
  const auto goal = RouteGuide::NextGoal();
  const bool show = car && car->object().activeInHierarchy() && (r || goal);
  if (map && map->activeSelf() != show) map->SetActive(show);
  if (!show) return;
  Show(r, car->transform().position(), car->transform().forward(), goal);
}

}  // namespace sc
