#include <string>

#include "content/art/Art.h"
#include "content/levels/Levels.h"
#include "content/scenes/VehicleCatalog.h"
#include "content/sound/VehicleEngine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/missions/combat/AALevelManager.h"
#include "game/missions/combat/StandInFlightPath.h"
#include "game/missions/combat/StandInGun.h"
#include "game/missions/combat/StandInTarget.h"
#include "game/missions/combat/TankLevelManager.h"
#include "game/missions/combat/TankShootActivator.h"
#include "kits/vehicle/CarController.h"

namespace sc::content {
namespace {

// The tank range lies along the north road (z = 200), west of the main road: the
// tank starts near the junction heading west, the firing point is 40 m on and the
// enemies wait further down the road. Stand-ins until the tank missions bring the
// real levels: more and tougher enemies as the level number grows.
const Vec3 kTankStart{-30, 0, 202.5f};
constexpr float kTankYaw = -90;

Transform* Find(SceneObject* root, const char* path) { return root ? root->transform().Find(path) : nullptr; }

void Solid(SceneObject* o, Vec3 center, Vec3 size) {
  auto* box = o->AddComponent<BoxCollider>();
  box->center = center;
  box->size = size;
}

SceneObject* EnemyTank(Scene& s, Transform* parent, const std::string& name, Vec3 localPos, float hitPoints,
                       art::TankKind kind) {
  SceneObject* e = art::MakeTank(s, kind, parent);
  e->SetName(name);
  e->SetTag("Enemy");
  e->SetLayer(Layers::Enemy);
  e->transform().SetLocalPosition(localPos);
  e->transform().SetLocalRotation(math::Euler(0, 180, 0));  // facing the player
  Solid(e, {0, 1.3f, 0}, {3.4f, 2.6f, 6.5f});
  e->AddComponent<StandInTarget>()->hitPoints = hitPoints;
  return e;
}

SceneObject* TankLevel(Scene& s, Transform* parent, int n) {
  SceneObject* level = s.CreateObject("TankLevel" + std::to_string(n), parent);
  level->transform().SetPositionAndRotation(kTankStart, math::Euler(0, kTankYaw, 0));
  // Child 0: where the player's tank is spawned.
  s.CreateObject("StartPoint", &level->transform())->transform().SetLocalPosition({0, 0.3f, 0});

  SceneObject* firing = s.CreateObject("FiringPoint", &level->transform());
  firing->transform().SetLocalPosition({0, 0, 40});
  auto* zone = firing->AddComponent<BoxCollider>();
  zone->isTrigger = true;
  zone->center = {0, 2, 0};
  zone->size = {12, 4, 4};
  firing->AddComponent<TankShootActivator>();

  auto* manager = level->AddComponent<TankLevelManager>();
  int count = 2 + (n - 1) / 3;  // 2 enemies in level 1 up to 5 in level 10
  float hitPoints = 1.0f + float((n - 1) / 4);
  const art::TankKind kinds[] = {art::TankKind::Medium, art::TankKind::Heavy, art::TankKind::Desert};
  for (int i = 0; i < count; ++i) {
    float side = (i % 2 == 0 ? -1.0f : 1.0f) * float(4 + 3 * i);
    SceneObject* e = EnemyTank(s, &level->transform(), "Enemy" + std::to_string(i + 1),
                               {side, 0, 110.0f + 12.0f * float(i)}, hitPoints, kinds[i % 3]);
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

// The anti-aircraft position on the eastern plain: the gun on a low rise, the
// aircraft circling it. Element 0 and 1 fly from the start, each one shot down
// brings in the next.
const Vec3 kGunPosition{220, 0, -180};

SceneObject* Aircraft(Scene& s, Transform* parent, int i, float hitPoints, bool jet) {
  SceneObject* a = jet ? art::MakeJet(s, parent) : art::MakePropPlane(s, parent);
  a->SetName("Aircraft" + std::to_string(i + 1));
  a->SetTag("Enemy");
  a->SetLayer(Layers::Enemy);
  Solid(a, {0, 0, 0}, jet ? Vec3(9, 3, 12) : Vec3(11, 3, 9));
  a->AddComponent<StandInTarget>()->hitPoints = hitPoints;
  auto* path = a->AddComponent<StandInFlightPath>();
  path->center = kGunPosition + Vec3(0, 55.0f + 10.0f * float(i % 3), 0);
  path->radius = 140.0f + 25.0f * float(i % 3);
  path->speed = jet ? 45.0f : 30.0f;
  path->angle = 120.0f * float(i);
  path->clockwise = i % 2 == 0;
  return a;
}

SceneObject* AALevel(Scene& s, Transform* parent, int n) {
  SceneObject* level = s.CreateObject("AALevel" + std::to_string(n), parent);

  SceneObject* gun = art::MakeAAGun(s, &level->transform());
  gun->SetName("AAGun");
  gun->SetTag("Player");
  gun->SetLayer(Layers::Player);
  gun->transform().SetPosition(kGunPosition);
  Solid(gun, {0, 1.2f, 0}, {3, 2.4f, 3});
  auto* g = gun->AddComponent<StandInGun>();
  g->registerAsPlayer = true;
  g->holdToFire = true;
  g->reloadTime = 0.12f;
  g->damage = 1;
  g->range = 600;
  g->minPitch = -60;
  g->maxPitch = 5;
  g->turret = Find(gun, "Turret") ? &Find(gun, "Turret")->object() : nullptr;
  g->barrel = Find(gun, "Turret/Barrel") ? &Find(gun, "Turret/Barrel")->object() : nullptr;
  Transform* muzzle = Find(gun, "Turret/Barrel/MuzzleLeft");
  g->muzzle = muzzle ? &muzzle->object() : g->barrel.get();
  // The gun's view: behind the barrel, turning and tilting with it.
  Transform* viewParent = g->barrel ? &g->barrel->transform() : &gun->transform();
  SceneObject* view = s.CreateObject("GunCamera", viewParent);
  view->transform().SetLocalPosition({0, 1.6f, -4.5f});
  auto* cam = view->AddComponent<Camera>();
  cam->fieldOfView = 55;
  cam->depth = 2;
  view->SetActive(false);
  g->viewCamera = cam;

  auto* manager = level->AddComponent<AALevelManager>();
  int count = 2 + n;  // 3 aircraft in level 1 up to 7 in level 5
  float hitPoints = 3.0f + float(n);
  for (int i = 0; i < count; ++i) {
    SceneObject* a = Aircraft(s, &level->transform(), i, hitPoints, i % 2 == 0);
    a->GetComponent<StandInTarget>()->onEnemyDestroyed.Add([manager] { manager->EnemyDown(); });
    a->SetActive(i <= 1);
    manager->enemies.push_back(a);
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

std::vector<SceneObject*> BuildTankLevels(Scene& s, Transform* parent) {
  std::vector<SceneObject*> levels;
  for (int n = 1; n <= 10; ++n) levels.push_back(TankLevel(s, parent, n));
  return levels;
}

std::vector<SceneObject*> BuildAALevels(Scene& s, Transform* parent) {
  std::vector<SceneObject*> levels;
  for (int n = 1; n <= 5; ++n) levels.push_back(AALevel(s, parent, n));
  return levels;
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
