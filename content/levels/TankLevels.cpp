// The tank levels built from their files: the start point, the route, the firing
// point, the enemies (stationary tanks that shell the firing point, ground enemies
// that roam the navmesh until they see the player), mines and stop volumes.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/Art.h"
#include "content/levels/Levels.h"
#include "content/scenes/CombatMarkers.h"
#include "content/scenes/CombatTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/missions/combat/EffectPool.h"
#include "game/missions/combat/EnemyAiTutorial.h"
#include "game/missions/combat/EnemyHealth.h"
#include "game/missions/combat/EnemyTankBehaviour.h"
#include "game/missions/combat/StopTanksOnCollision.h"
#include "game/missions/combat/TankLevelManager.h"
#include "game/missions/combat/TankShootActivator.h"

namespace sc::content {
namespace {

// The player's tank stops as soon as its nose enters the firing zone: its middle
// is then this far short of the zone's near face (half its hull length).
constexpr float kPlayerHalfLength = 3.2f;
// Height on the player's hull the enemy shells are aimed at, metres.
constexpr float kHullAimHeight = 1.2f;

Transform* Find(SceneObject* root, const char* path) { return root ? root->transform().Find(path) : nullptr; }

Quat Yaw(float degrees) { return math::Euler(0, degrees, 0); }

art::TankKind KindOf(const std::string& kind) {
  if (kind == "heavy") return art::TankKind::Heavy;
  if (kind == "desert") return art::TankKind::Desert;
  return art::TankKind::Medium;
}

BoxCollider* Box(SceneObject* o, Vec3 center, Vec3 size, bool trigger = false) {
  auto* box = o->AddComponent<BoxCollider>();
  box->center = center;
  box->size = size;
  box->isTrigger = trigger;
  return box;
}

// What every enemy has: the "Enemy" tag and its hit points on the root that
// carries the collider (the gun's ray tests the tag of the object it hits).
EnemyHealth* MakeEnemy(SceneObject* e, const std::string& name, const EnemyData& data) {
  e->SetName(name);
  e->SetTag("Enemy");
  e->SetLayer(Layers::Enemy);
  auto* health = e->AddComponent<EnemyHealth>();
  health->health = data.hp;
  health->damageAmount = data.damageTaken;
  return health;
}

// The layer of every shell in a tank level (the enemies' and the final one).
constexpr int kShellLayer = Layers::IgnoreRaycast;

// The burst of an enemy shell on the player's hull. It goes off right in front
// of the gun sight: the size of a wreck's explosion would white out the view.
constexpr const char* kHullBurst = "Tank.HullBurst";
SceneObject* HullBurst(Scene& s) {
  SceneObject* root = art::MakeExplosion(s);
  root->SetName("HullBurst");
  for (ParticleSystem* ps : root->GetComponentsInChildren<ParticleSystem>(true)) {
    ps->startSize *= 0.35f;
    ps->startSpeed *= 0.4f;
  }
  return root;
}

SceneObject* EnemyShell(Scene& s, float damage) {
  const Template* burst = Templates::Get(kHullBurst);
  if (!burst) burst = Templates::Register(kHullBurst, HullBurst);
  // Its impact is the small burst, spawned from its template so that the copy left
  // where the shell struck is the same burst.
  SceneObject* root = combat::BuildEnemyShell(s, damage, 1.5f, burst);
  // Shells are not for rays (the player's aim passes through them) and fly
  // through each other (BuildTankLevel): the final shell flies down the very line
  // the last enemy's shells come up.
  root->SetLayer(kShellLayer);
  // A light body instead of a kinematic one: a kinematic shell strikes the
  // player's tank with no give at all and throws it down the road at the shell's
  // speed while it is still driving. The Bullet mover still flies it.
  if (auto* rb = root->GetComponent<Rigidbody>()) {
    rb->SetKinematic(false);
    rb->useGravity = false;
    rb->mass = 0.2f;
  }
  return root;
}

// A tank that stands where the file puts it, turns once to the player's place at
// the firing point and shells it every firePeriod seconds. Its shell flies along
// its muzzle, so the aim point is set as far below the hull's aim height as the
// muzzle stands above the tank's pivot: the shell arrives at kHullAimHeight.
//
// The pivot sits kPivotHeight up inside the hull, with the model set down under
// it: the final shell is turned to the pivot and must strike the hull, not the
// ground in front of it, and the wreck is put kPivotHeight below the pivot.
constexpr float kPivotHeight = 0.6f;

SceneObject* EnemyTank(Scene& s, Transform* level, const std::string& name, const EnemyData& data, Vec3 playerSpot) {
  SceneObject* e = s.CreateObject(name, level);
  e->transform().SetPosition(data.position + Vec3(0, kPivotHeight, 0));
  SceneObject* model = art::MakeTank(s, KindOf(data.kind), &e->transform());
  model->transform().SetLocalPosition({0, -kPivotHeight, 0});
  Transform* muzzle = Find(model, "Turret/Barrel/Muzzle");
  const float muzzleAbovePivot = muzzle ? muzzle->position().y - e->transform().position().y : 1.5f;
  e->transform().SetRotation(Yaw(data.yaw));
  MakeEnemy(e, name, data)->destroyedTank = Templates::Get(combat::templates::BurningWreck);
  Box(e, {0, 1.3f - kPivotHeight, 0}, {3.4f, 2.6f, 6.5f});

  SceneObject* aim = s.CreateObject(name + "Aim", level);
  aim->transform().SetPosition(playerSpot + Vec3(0, kHullAimHeight - muzzleAbovePivot, 0));
  auto* b = e->AddComponent<EnemyTankBehaviour>();
  b->shootInterval = data.firePeriod;
  b->rayDistance = 400;
  b->playerLocation = aim;
  b->shootPoint = muzzle ? &muzzle->object() : e;
  // Each level registers its own shell, with the damage its enemies deal.
  const std::string shell = fmt::format("Combat.EnemyShell.{}", data.damage);
  b->bullet = Templates::Get(shell);
  if (!b->bullet)
    b->bullet = Templates::Register(shell, [damage = data.damage](Scene& sc) { return EnemyShell(sc, damage); });
  b->explosionParticle = Templates::Get(combat::templates::HitSparks);
  // Ready in the scene's effect pool: the shells this tank has in the air at once
  // (each lives 4 s), the burst one leaves on the hull and the aim ray's sparks.
  const int shells = static_cast<int>(std::ceil(4.0f / std::max(data.firePeriod, 0.5f)));
  EffectPool::WarmMore(b->bullet, std::max(shells, 1));
  EffectPool::WarmMore(Templates::Get(kHullBurst), 1);
  EffectPool::WarmMore(b->explosionParticle, 1);
  return e;
}

// A ground enemy on the navmesh: infantry or an armed jeep. Its root floats on
// the agent (baseOffset) with the model set down to the ground under it.
SceneObject* Roamer(Scene& s, Transform* level, const std::string& name, const EnemyData& data) {
  const bool jeep = data.kind == "jeep";
  const float lift = jeep ? 1.0f : 0.95f;
  SceneObject* e = s.CreateObject(name, level);
  e->transform().SetPositionAndRotation(data.position + Vec3(0, lift, 0), Yaw(data.yaw));
  SceneObject* model =
      jeep ? art::MakeJeep(s, &e->transform(), art::paint::DesertTan) : art::MakeSoldier(s, &e->transform(), true);
  model->transform().SetLocalPosition({0, -lift, 0});
  // What is left of a jeep or a squad is a burst of fire, not a tank hull.
  MakeEnemy(e, name, data)->destroyedTank = Templates::Get(art::templates::Explosion);
  if (jeep)
    Box(e, {0, 0, 0}, {2.2f, 2.0f, 4.6f});
  else
    Box(e, {0, 0, 0}, {1.0f, 1.9f, 1.0f});

  auto* agent = e->AddComponent<NavMeshAgent>();
  agent->baseOffset = lift;
  agent->speed = jeep ? 5.0f : 2.0f;
  agent->radius = jeep ? 1.3f : 0.5f;
  auto* rb = e->AddComponent<Rigidbody>();
  rb->useGravity = false;
  rb->constraints = RigidbodyConstraints::FreezeRotation;

  SceneObject* muzzle = s.CreateObject("ShootPoint", &e->transform());
  muzzle->transform().SetLocalPosition({0, 0.4f, jeep ? 2.6f : 0.7f});
  auto* ai = e->AddComponent<EnemyAiTutorial>();
  ai->whatIsGround = Layers::Mask(Layers::Ground);
  ai->whatIsPlayer = Layers::Mask(Layers::Player);
  ai->shootPoint = muzzle;
  ai->walkPointRange = data.roam;
  ai->sightRange = data.sight;
  ai->rayDistance = data.sight + 40;
  ai->damageAmount = data.damage;
  ai->projectile = Templates::Get(combat::templates::InfantryShot);
  ai->explosionParticle = Templates::Get(combat::templates::HitSparks);
  // Its shot (2 s) and sparks (2 s) are over long before it attacks again.
  EffectPool::WarmMore(ai->projectile, 1);
  EffectPool::WarmMore(ai->explosionParticle, 1);
  return e;
}

}  // namespace

SceneObject* BuildTankLevel(Scene& s, Transform* parent, const TankLevelData& data, SceneObject* markerLayer) {
  Physics::IgnoreLayerCollision(kShellLayer, kShellLayer);
  SceneObject* level = s.CreateObject("TankLevel" + std::to_string(data.number), parent);
  level->transform().SetPositionAndRotation(data.start.position, Yaw(data.start.yaw));
  Transform* t = &level->transform();
  // Child 0: where the player's tank is spawned.
  s.CreateObject("StartPoint", t)->transform().SetLocalPosition({0, 0.3f, 0});

  // The way to the firing point, for the built-in pilot (a player reads the road).
  SceneObject* route = s.CreateObject("Route", t);
  for (const Vec3& p : data.route) s.CreateObject("Waypoint", &route->transform())->transform().SetPosition(p);
  s.CreateObject("Waypoint", &route->transform())->transform().SetPosition(data.firingPoint.position);

  SceneObject* firing = s.CreateObject("FiringPoint", t);
  firing->transform().SetPositionAndRotation(data.firingPoint.position, Yaw(data.firingPoint.yaw));
  Box(firing, {0, data.firingZoneSize.y / 2, 0}, data.firingZoneSize, true);
  firing->AddComponent<TankShootActivator>();
  combat::BuildObjectiveMarker(s, markerLayer, firing);
  // Where the tank stands once the firing point has stopped it.
  const Vec3 heading = Yaw(data.firingPoint.yaw) * math::Forward;
  const Vec3 playerSpot = data.firingPoint.position - heading * (data.firingZoneSize.z / 2 + kPlayerHalfLength);

  auto* manager = level->AddComponent<TankLevelManager>();
  for (size_t i = 0; i < data.enemies.size(); ++i) {
    const EnemyData& e = data.enemies[i];
    const std::string name = "Enemy" + std::to_string(i + 1);
    SceneObject* enemy = e.Roams() ? Roamer(s, t, name, e) : EnemyTank(s, t, name, e, playerSpot);
    EnemyHealth* health = enemy->GetComponent<EnemyHealth>();
    health->onEnemyDestroyed.Add([manager] { manager->EnemyDown(); });
    // Over the roof: a tank's pivot is inside its hull, a roamer's at its middle.
    const float markerHeight = !e.Roams() ? 2.8f : e.kind == "jeep" ? 1.8f : 1.6f;
    combat::BuildEnemyMarker(s, markerLayer, name + "Marker", *health, markerHeight);
    // Element 0 comes at the firing point and elements 2 on one by one; element 1
    // is the one the controller never brings in, so it waits from the start.
    enemy->SetActive(i == 1);
    manager->enemies.push_back(enemy);
    // Enemies go down one at a time: one wreck of each kind is ready.
    EffectPool::Warm(health->destroyedTank, 1);
  }

  const Template* mine = Templates::Get(combat::templates::Mine);
  for (const Vec3& p : data.mines)
    if (SceneObject* m = Instantiate(mine, t)) m->transform().SetPosition(p);

  for (size_t i = 0; i < data.stopVolumes.size(); ++i) {
    const StopVolumeData& v = data.stopVolumes[i];
    SceneObject* stop = s.CreateObject("StopVolume" + std::to_string(i + 1), t);
    stop->transform().SetPositionAndRotation(v.placement.position, Yaw(v.placement.yaw));
    Box(stop, {0, v.size.y / 2, 0}, v.size, true);
    stop->AddComponent<StopTanksOnCollision>();
  }
  level->SetActive(false);
  return level;
}

}  // namespace sc::content
