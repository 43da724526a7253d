// The player's tanks of the tank levels: the catalog's models with their body,
// drive, gun, health and mine handling, one spawn template per catalog entry, and
// the shells and bursts their gun spawns.
//
// The gun view: the sky camera rides "GunCam", a mount on the barrel just above
// its axis that also serves as the gun's shoot point, so the crosshair at the
// screen's centre is exactly where the hit ray goes. The visible shell leaves the
// muzzle a little below that line and meets it at the target.
#include <string>

#include "content/art/Art.h"
#include "content/art/ModelKit.h"
#include "content/levels/Levels.h"
#include "content/scenes/CombatTemplates.h"
#include "content/scenes/VehicleCatalog.h"
#include "content/sound/SoundBank.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/missions/combat/BarrelRecoil.h"
#include "game/missions/combat/Bullet.h"
#include "game/missions/combat/DestroyAfter.h"
#include "game/missions/combat/EffectPool.h"
#include "game/missions/combat/GunController.h"
#include "game/missions/combat/OnMineCollision.h"
#include "game/missions/combat/PlayerHealth.h"
#include "game/missions/combat/TankMovement.h"
#include "game/missions/combat/TankShoot.h"

namespace sc::content {
namespace {

namespace tank_templates {
// The visible shell of every shot, with the muzzle flash and the smoke it leaves.
constexpr const char* Shell = "Tank.Shell";
// The glowing round that follows the shell on a hit.
constexpr const char* HitRound = "Tank.HitRound";
// The burst where a shell strikes an enemy.
constexpr const char* ShellBurst = "Tank.ShellBurst";
// The final shell (Combat.FinalShell on the shells' layer).
constexpr const char* FinalShell = "Tank.FinalShell";
}  // namespace tank_templates

// The player's tank names itself as the enemy pointers expect to find it.
constexpr const char* kPlayerTankName = "Player Tank Final";

Transform* Find(SceneObject* root, const char* path) { return root ? root->transform().Find(path) : nullptr; }

SceneObject* Streak(Scene& s, Transform* parent, const char* key, Vec3 size, Color color) {
  MeshRef mesh = art::kit::Cached(key, [size](MeshBuilder& b) { b.AddBox({0, 0, 0}, size); });
  SceneObject* o = art::MeshObject(s, parent, "Glow", mesh, color);
  auto* r = o->GetComponent<MeshRenderer>();
  r->material().unlit = true;
  r->castShadow = false;
  return o;
}

void Fly(Scene& s, SceneObject* root, float metresPerFrame, float lifetime) {
  auto* b = s.CreateObject("Mover", &root->transform())->AddComponent<Bullet>();
  b->bulletSpeed = metresPerFrame;
  b->destroyInterval = lifetime;
  b->obj = root;
}

// A shell leaving the muzzle: the flash and a puff of smoke stay where it was
// fired (particles live in the world), the glowing shell and its trail fly on.
SceneObject* BuildShell(Scene& s) {
  SceneObject* root = s.CreateObject("TankShell");
  SceneObject* flash = art::MakeMuzzleFlash(s, &root->transform());
  auto* flare = flash->GetComponent<ParticleSystem>();
  flare->looping = false;
  // The muzzle is a few metres in front of the sight: a small flash is plenty.
  flare->startSize *= 0.5f;
  flare->startSpeed *= 0.5f;
  SceneObject* puff = art::MakeSmoke(s, &root->transform());
  puff->SetName("MuzzleSmoke");
  auto* smoke = puff->GetComponent<ParticleSystem>();
  smoke->looping = false;
  smoke->emissionRate = 0;
  smoke->burstCount = 14;
  smoke->startSize = 0.8f;
  smoke->endSize = 4;
  smoke->lifetime = 1.6f;
  smoke->startSpeed = 1.5f;
  smoke->coneAngle = 40;
  Streak(s, &root->transform(), "Tank.ShellGlow", {0.3f, 0.3f, 2.0f}, Color::Hex(0xFFC060));
  SceneObject* trail = art::MakeSmoke(s, &root->transform());
  trail->SetName("Trail");
  auto* t = trail->GetComponent<ParticleSystem>();
  t->emissionRate = 50;
  t->startSize = 0.2f;
  t->endSize = 2.5f;
  t->startSpeed = 0.2f;
  t->lifetime = 0.6f;
  t->maxParticles = 60;
  // 2.5 m a frame: 150 m/s at 60 frames a second, slow enough to be followed to
  // a target across the range (270 m before it goes).
  Fly(s, root, 2.5f, 1.8f);
  return root;
}

SceneObject* BuildHitRound(Scene& s) {
  SceneObject* root = s.CreateObject("TankHitRound");
  Streak(s, &root->transform(), "Tank.HitRoundGlow", {0.1f, 0.1f, 2.2f}, Color::Hex(0xFFF0A0));
  Fly(s, root, 4, 0.8f);
  return root;
}

SceneObject* BuildShellBurst(Scene& s) {
  SceneObject* root = s.CreateObject("ShellBurst");
  art::MakeExplosion(s, &root->transform());
  art::MakeSparks(s, &root->transform());
  s.CreateObject("Remove", &root->transform())->AddComponent<DestroyAfter>()->interval = 3;
  return root;
}

// The final shell on the shells' layer, so that it flies through the shells the
// last enemy keeps firing up the same line (TankLevels.cpp).
SceneObject* BuildFinalShell(Scene& s) {
  SceneObject* shell = combat::BuildFinalShell(s);
  shell->SetLayer(Layers::IgnoreRaycast);
  return shell;
}

const Template* Registered(const char* name, SceneObject* (*build)(Scene&)) {
  const Template* t = Templates::Get(name);
  return t ? t : Templates::Register(name, build);
}

// The tank's numbers from the catalog's 0..10 stats.
struct TankTuning {
  float moveSpeed, turnSpeed, shootInterval, health;
};
TankTuning TuningOf(const TankMetaData& d) {
  return {4 + 1.1f * d.topSpeed, 25 + 5 * d.turnRate, 3.6f - 0.2f * d.fireRate, 60 + 10 * d.TankHealth};
}

SceneObject* Mount(Scene& s, Transform* parent, const char* name, Vec3 local, Quat rotation = Quat(1, 0, 0, 0)) {
  SceneObject* o = s.CreateObject(name, parent);
  o->transform().SetLocalPosition(local);
  o->transform().SetLocalRotation(rotation);
  return o;
}

// Cameras draw in depth order; the tank's own cameras draw over the sky camera,
// which draws over the scene's follow camera.
Camera* AddCamera(SceneObject* o, float fov, float depth) {
  auto* cam = o->AddComponent<Camera>();
  cam->fieldOfView = fov;
  cam->depth = depth;
  return cam;
}

SceneObject* PlayerTank(Scene& s, int index) {
  const TankMetaData& data = *TankCatalog()[static_cast<size_t>(index)];
  const TankTuning tuning = TuningOf(data);
  SceneObject* tank = art::MakeTank(s, TankKindOf(index));
  tank->SetName(kPlayerTankName);
  tank->SetTag("Player");
  tank->SetLayer(Layers::Player);
  auto* rb = tank->AddComponent<Rigidbody>();
  rb->mass = 9000;
  rb->SetCenterOfMass({0, 0.4f, 0});
  // Driven by moves, not wheels: it must not tip over on a kerb.
  rb->constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
  // The hull's box is the model's own body (tracks and deck), so a shell leaving
  // the muzzle is clear of it whichever way the turret is turned.
  auto* hull = tank->AddComponent<BoxCollider>();
  hull->center = {0, 1.3f, 0};
  hull->size = {3.4f, 2.2f, 6.4f};
  if (Transform* body = Find(tank, "Body"))
    if (auto* r = body->object().GetComponent<MeshRenderer>(); r && r->mesh) {
      const Vec3 lo = r->mesh->boundsMin(), hi = r->mesh->boundsMax();
      hull->center = (lo + hi) * 0.5f + Vec3(0, 0.1f, 0);
      hull->size = hi - lo + Vec3(0, 0.2f, 0);  // up to the turret ring
    }

  Transform* turret = Find(tank, "Turret");
  Transform* barrel = Find(tank, "Turret/Barrel");
  Transform* muzzle = Find(tank, "Turret/Barrel/Muzzle");
  Transform* gunParent = barrel ? barrel : &tank->transform();

  // The driving view: behind and above, looking down the road ahead.
  SceneObject* follow = Mount(s, &tank->transform(), "FollowCam", {0, 6, -14}, math::Euler(14, 0, 0));
  follow->SetTag("MainCamera");
  AddCamera(follow, 60, 3);
  // The gun view's mount and the zoom camera beside it, along the barrel.
  SceneObject* sight = Mount(s, gunParent, "GunCam", {0, 0.55f, 0.4f});
  sight->SetActive(false);
  SceneObject* zoom = Mount(s, gunParent, "ZoomCam", {0, 0.55f, 0.4f});
  Camera* zoomCam = AddCamera(zoom, 14, 4);
  zoom->SetActive(false);

  // The engine loop, idle until the tank moves.
  SceneObject* engine = Mount(s, &tank->transform(), "Engine", {0, 1.2f, -2});
  auto* engineAudio = engine->AddComponent<AudioSource>();
  engineAudio->clip = SoundBank::Get("TankIdle");
  engineAudio->loop = true;
  engineAudio->playOnAwake = true;
  engineAudio->volume = 0.6f;
  // A deep rumble; the start pitch is also the half-width of the pitch wander on
  // each clip switch (TankMovement), so it stays between 0.5 and 1.2.
  engineAudio->pitch = 0.6f;
  engineAudio->mixerGroup = "SFX";

  auto* move = tank->AddComponent<TankMovement>();
  move->moveSpeed = tuning.moveSpeed;
  move->turnSpeed = tuning.turnSpeed;
  move->engineAudio = engineAudio;
  move->engineIdleClip = engineAudio->clip;
  move->engineMovingClip = SoundBank::Get("TankMoving");
  move->zoomCam = zoomCam;
  move->trackMaterial = art::TrackMaterial();

  auto* gun = turret ? turret->object().AddComponent<GunController>() : nullptr;
  if (gun) {
    gun->playerBody = &turret->object();
    gun->defaultGunPosition = gun->maxGunPosition = turret->localPosition();
    // Up to 8 degrees up, 2.5 down: enough to reach the far end of the range.
    gun->tankXlimit = 8;
    gun->SetEnabled(false);
  }
  if (barrel) {
    auto* recoil = barrel->object().AddComponent<BarrelRecoil>();
    recoil->restPosition = barrel->localPosition();
  }

  auto* shoot = tank->AddComponent<TankShoot>();
  shoot->tankFollowCam = follow;
  shoot->tankShootCam = sight;
  shoot->shootPoint = sight;
  // Shells leave a little way past the muzzle: clear of the hull (and its
  // collider) at any turret angle, so the final shell never bursts on its own tank.
  SceneObject* spawn =
      Mount(s, gunParent, "ShellSpawn", (muzzle ? muzzle->localPosition() : Vec3(0)) + Vec3(0, 0, 0.7f));
  shoot->projectileSpawnPoint = spawn;
  shoot->fakeBullet = Registered(tank_templates::Shell, BuildShell);
  shoot->bullet = Registered(tank_templates::HitRound, BuildHitRound);
  shoot->explosionParticle = Registered(tank_templates::ShellBurst, BuildShellBurst);
  shoot->finalShell = Registered(tank_templates::FinalShell, BuildFinalShell);
  // Ready in the scene's effect pool: a shell flies 1.8 s and a burst lasts 3 s,
  // so the quickest gun has two of each in the air; a hit round lives 0.8 s.
  EffectPool::Warm(shoot->fakeBullet, 2);
  EffectPool::Warm(shoot->bullet, 1);
  EffectPool::Warm(shoot->explosionParticle, 2);
  shoot->shootInterval = tuning.shootInterval;
  shoot->gc = gun;
  shoot->rb = rb;
  shoot->rayDistance = 400;

  tank->AddComponent<PlayerHealth>()->startingHealth = tuning.health;
  // A mine sets the engine deck on fire.
  SceneObject* fire = art::MakeFire(s, &tank->transform());
  fire->SetName("EngineFire");
  fire->transform().SetLocalPosition({0, 1.9f, -2.2f});
  fire->SetActive(false);
  tank->AddComponent<OnMineCollision>()->engineFire = fire;
  return tank;
}

}  // namespace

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
