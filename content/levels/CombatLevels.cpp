/*
 * Turns one level's data into a ready object tree: a gun with its own camera, a manager, and the
 * aircraft. BuildAALevel only forwards to AALevel, which places the gun, adds the manager and then
 * loops over the aircraft. Each aircraft reports its destruction to the manager through an event,
 * and the manager's list holds them in data order. The finished level is returned inactive, so it
 * does nothing until it is activated.
 */
#include <string>

#include "content/art/Art.h"
#include "content/levels/Levels.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/missions/combat/AALevelManager.h"
#include "game/missions/combat/StandInFlightPath.h"
#include "game/missions/combat/StandInGun.h"
#include "game/missions/combat/StandInTarget.h"

namespace sc::content {
namespace {

// Gives null for a null root. The unnamed namespace lets this and Solid share names with the
// helpers in AALevel.cpp without a link clash.
Transform* Find(SceneObject* root, const char* path) { return root ? root->transform().Find(path) : nullptr; }

void Solid(SceneObject* o, Vec3 center, Vec3 size) {
  auto* box = o->AddComponent<BoxCollider>();
  box->center = center;
  box->size = size;
}

// The anti-aircraft position: the gun on its emplacement, the aircraft circling
// it. Element 0 and 1 fly from the start, each one shot down brings in the next.
SceneObject* Aircraft(Scene& s, Transform* parent, int i, const AircraftData& data) {
  // Any kind other than "jet" becomes a prop plane, whose box is wider and shorter: 11 by 9
  // against 9 by 12.
  const bool jet = data.kind == "jet";
  SceneObject* a = jet ? art::MakeJet(s, parent) : art::MakePropPlane(s, parent);
  a->SetName("Aircraft" + std::to_string(i + 1));
  a->SetTag("Enemy");
  a->SetLayer(Layers::Enemy);
  Solid(a, {0, 0, 0}, jet ? Vec3(9, 3, 12) : Vec3(11, 3, 9));
  a->AddComponent<StandInTarget>()->hitPoints = data.hp;
  auto* path = a->AddComponent<StandInFlightPath>();
  path->center = data.flight.center;
  path->radius = data.flight.radius;
  path->speed = data.flight.speed;
  path->angle = data.flight.startAngle;
  path->clockwise = data.flight.clockwise;
  return a;
}

SceneObject* AALevel(Scene& s, Transform* parent, const AALevelData& data) {
  SceneObject* level = s.CreateObject("AALevel" + std::to_string(data.number), parent);

  SceneObject* gun = art::MakeAAGun(s, &level->transform());
  gun->SetName("AAGun");
  gun->SetTag("Player");
  gun->SetLayer(Layers::Player);
  gun->transform().SetPositionAndRotation(data.gun.placement.position, math::Euler(0, data.gun.placement.yaw, 0));
  Solid(gun, {0, 1.2f, 0}, {3, 2.4f, 3});
  auto* g = gun->AddComponent<StandInGun>();
  g->registerAsPlayer = true;
  g->holdToFire = true;
  g->reloadTime = data.gun.reloadTime;
  g->damage = data.gun.damage;
  g->range = data.gun.range;
  g->minPitch = data.gun.minPitch;
  g->maxPitch = data.gun.maxPitch;
  g->turret = Find(gun, "Turret") ? &Find(gun, "Turret")->object() : nullptr;
  g->barrel = Find(gun, "Turret/Barrel") ? &Find(gun, "Turret/Barrel")->object() : nullptr;
  Transform* muzzle = Find(gun, "Turret/Barrel/MuzzleLeft");
  // A model without the left muzzle fires from the barrel; with neither, the muzzle stays null.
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

  // Added before the loop because every aircraft's handler captures this pointer.
  auto* manager = level->AddComponent<AALevelManager>();
  for (int i = 0; i < static_cast<int>(data.aircraft.size()); ++i) {
    SceneObject* a = Aircraft(s, &level->transform(), i, data.aircraft[static_cast<size_t>(i)]);
    a->GetComponent<StandInTarget>()->onEnemyDestroyed.Add([manager] { manager->EnemyDown(); });
    // With five aircraft, 0 and 1 start active and 2 to 4 wait. The bound is a literal, so it has
    // to agree with the manager's enemySpawnIndex.
    a->SetActive(i <= 1);
    manager->enemies.push_back(a);
  }
  level->SetActive(false);
  return level;
}

}  // namespace

SceneObject* BuildAALevel(Scene& s, Transform* parent, const AALevelData& level) { return AALevel(s, parent, level); }

}  // namespace sc::content
