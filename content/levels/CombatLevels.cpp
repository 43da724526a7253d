#include <string>

#include "content/art/Art.h"
#include "content/levels/Levels.h"
#include "content/scenes/VehicleCatalog.h"
#include "content/sound/VehicleEngine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/missions/combat/StandInGun.h"
#include "game/missions/combat/StandInTarget.h"
#include "game/missions/combat/TankLevelManager.h"
#include "game/missions/combat/TankShootActivator.h"
#include "kits/vehicle/CarController.h"

namespace sc::content {
namespace {

Transform* Find(SceneObject* root, const char* path) { return root ? root->transform().Find(path) : nullptr; }

void Solid(SceneObject* o, Vec3 center, Vec3 size) {
  auto* box = o->AddComponent<BoxCollider>();
  box->center = center;
  box->size = size;
}

art::TankKind KindOf(const std::string& kind) {
  if (kind == "heavy") return art::TankKind::Heavy;
  if (kind == "desert") return art::TankKind::Desert;
  return art::TankKind::Medium;
}

SceneObject* EnemyTank(Scene& s, Transform* parent, const std::string& name, const EnemyData& data) {
  SceneObject* e = art::MakeTank(s, KindOf(data.kind), parent);
  e->SetName(name);
  e->SetTag("Enemy");
  e->SetLayer(Layers::Enemy);
  e->transform().SetPositionAndRotation(data.position, math::Euler(0, data.yaw, 0));
  Solid(e, {0, 1.3f, 0}, {3.4f, 2.6f, 6.5f});
  e->AddComponent<StandInTarget>()->hitPoints = data.hp;
  return e;
}

SceneObject* TankLevel(Scene& s, Transform* parent, const TankLevelData& data) {
  SceneObject* level = s.CreateObject("TankLevel" + std::to_string(data.number), parent);
  level->transform().SetPositionAndRotation(data.start.position, math::Euler(0, data.start.yaw, 0));
  // Child 0: where the player's tank is spawned.
  s.CreateObject("StartPoint", &level->transform())->transform().SetLocalPosition({0, 0.3f, 0});

  SceneObject* firing = s.CreateObject("FiringPoint", &level->transform());
  firing->transform().SetPositionAndRotation(data.firingPoint.position, math::Euler(0, data.firingPoint.yaw, 0));
  auto* zone = firing->AddComponent<BoxCollider>();
  zone->isTrigger = true;
  zone->center = {0, data.firingZoneSize.y / 2, 0};
  zone->size = data.firingZoneSize;
  firing->AddComponent<TankShootActivator>();

  auto* manager = level->AddComponent<TankLevelManager>();
  for (size_t i = 0; i < data.enemies.size(); ++i) {
    SceneObject* e = EnemyTank(s, &level->transform(), "Enemy" + std::to_string(i + 1), data.enemies[i]);
    auto* target = e->GetComponent<StandInTarget>();
    target->onEnemyDestroyed.Add([manager] { manager->EnemyDown(); });
    // Element 0 comes at the firing point and elements 2 on one by one; element 1
    // is the one the controller never brings in, so it waits from the start.
    e->SetActive(i == 1);
    manager->enemies.push_back(e);
  }
  level->SetActive(false);
  return level;
}

// A player tank: the catalog's model with its body, its drive and its gun.
SceneObject* PlayerTank(Scene& s, int index) {
  SceneObject* tank = art::MakeTank(s, TankKindOf(index));
  tank->SetName("PlayerTank");
  tank->SetTag("Player");
  tank->SetLayer(Layers::Player);
  auto* rb = tank->AddComponent<Rigidbody>();
  rb->mass = 9000;
  rb->SetCenterOfMass({0, 0.4f, 0});
  Solid(tank, {0, 1.3f, 0}, {3.4f, 2.2f, 6.4f});
  // The drive runs on four wheel points hidden inside the tracks.
  const std::pair<const char*, Vec3> wheels[] = {{"WheelFL", {-1.3f, 0.45f, 2.0f}},
                                                 {"WheelFR", {1.3f, 0.45f, 2.0f}},
                                                 {"WheelRL", {-1.3f, 0.45f, -2.0f}},
                                                 {"WheelRR", {1.3f, 0.45f, -2.0f}}};
  for (auto& [name, pos] : wheels) s.CreateObject(name, &tank->transform())->transform().SetLocalPosition(pos);
  auto* cc = tank->AddComponent<CarController>();
  cc->maxSpeed = 45;
  AddEngineSound(s, *cc, "TankMoving");

  Transform* turret = Find(tank, "Turret");
  Transform* barrel = Find(tank, "Turret/Barrel");
  Transform* muzzle = Find(tank, "Turret/Barrel/Muzzle");
  auto* gun = tank->AddComponent<StandInGun>();
  gun->turret = turret ? &turret->object() : nullptr;
  gun->barrel = barrel ? &barrel->object() : nullptr;
  gun->muzzle = muzzle ? &muzzle->object() : gun->barrel.get();
  gun->reloadTime = 1.2f;
  gun->range = 400;
  gun->startsTankHud = true;
  return tank;
}

}  // namespace

SceneObject* BuildTankLevel(Scene& s, Transform* parent, const TankLevelData& level) {
  return TankLevel(s, parent, level);
}

std::vector<const Template*> PlayerTankTemplates() {
  std::vector<const Template*> out;
  const auto& catalog = TankCatalog();
  for (int i = 0; i < static_cast<int>(catalog.size()); ++i) {
    std::string name = "PlayerTank." + catalog[static_cast<size_t>(i)]->name;
    const Template* t = Templates::Get(name);
    if (!t) t = Templates::Register(name, [i](Scene& s) { return PlayerTank(s, i); });
    out.push_back(t);
  }
  return out;
}

}  // namespace sc::content
