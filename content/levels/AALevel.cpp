// The anti-aircraft levels: the gun on its emplacement on the high ground, its
// view camera, the tracer pool, and the aircraft circling in over the eastern
// ridge. Built from one aa_NN.json file (docs/levels.md).
//
//   AALevel<n>                AALevelManager, ObjectPool, level start hook
//     AAGun                   "Player": ArtilleryShoot, PlayerHealth, firing loop
//       Turret > Barrel       turned by the GunController (yaw and pitch)
//         MuzzleLeft/Right    muzzle flashes, the tracers' spawn poses
//         ShootPoint          the hit ray, on the view's axis under the crosshair
//         GunView             the gun's virtual camera (lens = zoom slider)
//       GunMount              GunController
//       AimPoint              where the aircraft aim
//     GunCamera               the real camera, showing GunView
//     Aircraft<i>             AircraftFlightPath (the carrier the level counts)
//       Jet | PropPlane       "Enemy": EnemyHealth, AircraftFire, hit effects
//   (HUD marker layer)
//     Aircraft<i>Marker       the aircraft's chevron and health bar (CombatMarkers.h)
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/Art.h"
#include "content/levels/Levels.h"
#include "content/scenes/CombatMarkers.h"
#include "content/scenes/CombatTemplates.h"
#include "content/sound/SoundBank.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "game/core/AssistSettings.h"
#include "game/missions/combat/AALevelManager.h"
#include "game/missions/combat/AircraftFire.h"
#include "game/missions/combat/AircraftFlightPath.h"
#include "game/missions/combat/ArtilleryButtonPressed.h"
#include "game/missions/combat/ArtilleryShoot.h"
#include "game/missions/combat/CrashIntoGround.h"
#include "game/missions/combat/EffectPool.h"
#include "game/missions/combat/EnemyHealth.h"
#include "game/missions/combat/EnemyHitEffect.h"
#include "game/missions/combat/GunController.h"
#include "game/missions/combat/ObjectPool.h"
#include "game/missions/combat/PlayerHealth.h"
#include "game/missions/driving/EnableDisableEvents.h"
#include "kits/camera/CameraBrain.h"
#include "kits/camera/CameraImpulseListener.h"
#include "kits/camera/CameraImpulseSource.h"
#include "kits/camera/VirtualCamera.h"

namespace sc::content {
namespace {

// The gun's view rides above and behind the barrels' pivot, clear of the turret
// (metres). The hit ray runs along the view's axis, so the crosshair at the
// screen's centre is where the rounds go.
constexpr float kViewHeight = 1.5f;
constexpr float kViewBack = -1.4f;
// The aircraft's marker points this many metres above its pivot, over the
// cockpit, so the chevron does not cover the airframe.
constexpr float kMarkerHeight = 2.5f;
// Aircraft shells fly at this many metres per frame (90 m/s at 60 fps).
constexpr float kShellSpeed = 1.5f;

Transform* Find(SceneObject* root, const char* path) { return root ? root->transform().Find(path) : nullptr; }

void Solid(SceneObject* o, Vec3 center, Vec3 size) {
  auto* box = o->AddComponent<BoxCollider>();
  box->center = center;
  box->size = size;
}

SceneObject* MakeAircraftModel(Scene& s, bool jet, Transform* parent = nullptr) {
  return jet ? art::MakeJet(s, parent) : art::MakePropPlane(s, parent);
}

// The wreck of a downed aircraft: the charred airframe burning and trailing
// smoke, thrown at the ground by its CrashIntoGround for the 2.5 s it lasts.
SceneObject* BuildAircraftWreck(Scene& s, bool jet) {
  SceneObject* root = MakeAircraftModel(s, jet);
  root->SetName(jet ? "JetWreck" : "PropWreck");
  for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true)) r->color = Color::Hex(0x2A2622);
  art::MakeExplosion(s, &root->transform());
  art::MakeFire(s, &root->transform())->transform().SetLocalPosition({0, 0.4f, -0.5f});
  SceneObject* trail = art::MakeSmoke(s, &root->transform());
  trail->transform().SetLocalPosition({0, 0.3f, -2.5f});
  if (auto* ps = trail->GetComponent<ParticleSystem>()) {
    ps->emissionRate = 45;
    ps->startSize = 1.2f;
    ps->endSize = 4;
    ps->lifetime = 1.6f;
  }
  // Heavy enough that the fall reads as a fall: 100 N s down is 6 m/s at once.
  auto* rb = root->AddComponent<Rigidbody>();
  rb->mass = 16;
  rb->drag = 0.1f;
  Solid(root, {0, 0, 0}, {3, 1.5f, 6});
  root->AddComponent<CrashIntoGround>();
  return root;
}

const Template* WreckTemplate(bool jet) {
  const char* name = jet ? "AA.JetWreck" : "AA.PropWreck";
  if (const Template* t = Templates::Get(name)) return t;
  return Templates::Register(name, [jet](Scene& s) { return BuildAircraftWreck(s, jet); });
}

// The aircraft's shot: the enemy shell with this level's damage.
const Template* ShellTemplate(float damage) {
  std::string name = fmt::format("AA.Shell.{:g}", damage);
  if (const Template* t = Templates::Get(name)) return t;
  return Templates::Register(name, [damage](Scene& s) { return combat::BuildEnemyShell(s, damage, kShellSpeed); });
}

// A muzzle: the flash burst every firing frame, fading into a puff of smoke.
ParticleSystem* Muzzle(Scene& s, Transform* at) {
  SceneObject* fx = art::MakeMuzzleFlash(s, at);
  auto* ps = fx->GetComponent<ParticleSystem>();
  // Blended, not added: a stream of bursts every frame would add up to a white
  // ball over the sight.
  ps->blend = ParticleBlend::Alpha;
  ps->burstCount = 4;
  ps->startSize = 0.3f;
  ps->lifetime = 0.35f;
  ps->startSpeed = 10;
  ps->endSize = 3;  // times the start size
  ps->drag = 3;
  ps->startColor = {1, 0.85f, 0.4f, 0.9f * AssistSettings::FlashScale()};
  ps->endColor = {0.5f, 0.5f, 0.5f, 0};
  return ps;
}

struct Gun {
  SceneObject* root = nullptr;
  ArtilleryShoot* shoot = nullptr;
  SceneObject* aimPoint = nullptr;
};

Gun BuildGun(Scene& s, SceneObject* level, const GunData& data, const AAHud& hud) {
  Gun g;
  SceneObject* gun = art::MakeAAGun(s, &level->transform());
  g.root = gun;
  gun->SetName("AAGun");
  gun->SetTag("Player");
  gun->SetLayer(Layers::Player);
  gun->transform().SetPositionAndRotation(data.placement.position, math::Euler(0, data.placement.yaw, 0));
  Solid(gun, {0, 1.2f, 0}, {3, 2.4f, 3});
  // A body that never moves, so that the aircraft's kinematic shells meet it.
  auto* rb = gun->AddComponent<Rigidbody>();
  rb->useGravity = false;
  rb->mass = 5000;
  rb->constraints = RigidbodyConstraints::FreezeAll;

  // The firing loop runs muted; the gun unmutes it while it fires.
  auto* loop = gun->AddComponent<AudioSource>();
  loop->clip = SoundBank::Get("ArtilleryFire");
  loop->loop = true;
  loop->mute = true;
  loop->playOnAwake = true;

  Transform* turret = Find(gun, "Turret");
  Transform* barrel = Find(gun, "Turret/Barrel");
  Transform* viewParent = barrel ? barrel : &gun->transform();
  SceneObject* shootPoint = s.CreateObject("ShootPoint", viewParent);
  shootPoint->transform().SetLocalPosition({0, kViewHeight, 3.6f});
  SceneObject* view = s.CreateObject("GunView", viewParent);
  view->transform().SetLocalPosition({0, kViewHeight, kViewBack});
  auto* vcam = view->AddComponent<VirtualCamera>();
  vcam->lensFieldOfView = data.zoomStart;
  view->AddComponent<CameraImpulseListener>();

  auto* shoot = gun->AddComponent<ArtilleryShoot>();
  g.shoot = shoot;
  shoot->shootPoint = shootPoint;
  shoot->bulletTimerCost = data.heatPerShot;
  shoot->rayDistance = data.range;
  shoot->shootingCamera = vcam;
  auto* impulse = gun->AddComponent<CameraImpulseSource>();
  impulse->defaultVelocity = {0, -0.05f, 0.03f};
  impulse->duration = 0.12f;
  shoot->impulseSource = impulse;
  Transform* left = Find(gun, "Turret/Barrel/MuzzleLeft");
  Transform* right = Find(gun, "Turret/Barrel/MuzzleRight");
  shoot->shootParticle1 = Muzzle(s, left ? left : viewParent);
  shoot->shootParticle2 = Muzzle(s, right ? right : viewParent);
  shoot->skyCam = hud.skyCam;
  shoot->heatImage = hud.heat;
  shoot->artilleryShootButton = hud.fire;

  auto* health = gun->AddComponent<PlayerHealth>();
  health->startingHealth = data.health;

  SceneObject* mount = s.CreateObject("GunMount", &gun->transform());
  mount->transform().SetLocalPosition({0, 1.0f, 0});
  auto* aim = mount->AddComponent<GunController>();
  aim->playerBody = turret ? &turret->object() : nullptr;
  aim->defaultGunPosition = aim->maxGunPosition = mount->transform().localPosition();
  aim->aaXlimit = data.upLimit;
  aim->yRotation = data.placement.yaw;  // world yaw: the gun starts facing its placement

  g.aimPoint = s.CreateObject("AimPoint", &gun->transform());
  g.aimPoint->transform().SetLocalPosition({0, 1.2f, 0});

  // The real camera shows the gun's view (the brain copies its pose, lens and
  // shake); it is the main camera of the level.
  SceneObject* camObj = s.CreateObject("GunCamera", &level->transform());
  camObj->SetTag("MainCamera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->fieldOfView = data.zoomStart;
  cam->depth = 2;
  camObj->AddComponent<CameraBrain>()->blendTime = 0;
  return g;
}

// Binds the interface's gun controls to this level's gun.
void WireHud(const AAHud& hud, const GunData& data, ArtilleryShoot* shoot) {
  Ref<ArtilleryShoot> gun = shoot;
  if (hud.fire) hud.fire->object().AddComponent<ArtilleryButtonPressed>()->Shoot = shoot;
  if (hud.zoom) {
    // Small fields of view are the close zoom: the slider's left end.
    hud.zoom->minValue = data.zoomMin;
    hud.zoom->maxValue = data.zoomMax;
    hud.zoom->SetValueWithoutNotify(data.zoomStart);
    hud.zoom->onValueChanged.Add([gun](float v) {
      if (gun) gun->FovSlider(v);
    });
    shoot->FOVslider = hud.zoom;
  }
  if (hud.autoShoot) {
    Ref<SceneObject> on = hud.autoShootOn, off = hud.autoShootOff;
    // The gun plays the click itself; the indicator follows the gun's flag.
    hud.autoShoot->onClick.Add([gun, on, off] {
      if (!gun) return;
      gun->OnAutoShootButton();
      if (on) on->SetActive(gun->isAutoShoot);
      if (off) off->SetActive(!gun->isAutoShoot);
    });
  }
}

SceneObject* BuildAircraft(Scene& s, Transform* parent, int i, const AircraftData& data, const Gun& gun,
                           AALevelManager* manager) {
  const bool jet = data.kind == "jet";
  SceneObject* carrier = s.CreateObject("Aircraft" + std::to_string(i + 1), parent);
  auto* path = carrier->AddComponent<AircraftFlightPath>();
  path->center = data.flight.center;
  path->radius = data.flight.radius;
  path->speed = data.flight.speed;
  path->angle = data.flight.startAngle;
  path->clockwise = data.flight.clockwise;

  SceneObject* plane = MakeAircraftModel(s, jet, &carrier->transform());
  path->aircraft = plane;
  plane->SetTag("Enemy");
  plane->SetLayer(Layers::Enemy);
  Solid(plane, {0, 0, 0}, jet ? Vec3(9, 3, 12) : Vec3(11, 3, 9));

  auto* health = plane->AddComponent<EnemyHealth>();
  health->health = data.hp;
  health->damageAmount = data.hitCost;
  health->destroyedTank = WreckTemplate(jet);
  health->onEnemyDestroyed.Add([manager] { manager->EnemyDown(); });

  SceneObject* nose = s.CreateObject("Nose", &plane->transform());
  nose->transform().SetLocalPosition({0, 0, jet ? 6.5f : 5});
  auto* fire = plane->AddComponent<AircraftFire>();
  fire->shootPoint = nose;
  fire->playerLocation = gun.aimPoint;
  fire->bullets = ShellTemplate(data.damage);
  fire->shortestInterval = data.fireMin;
  fire->longestInterval = data.fireMax;

  auto* hits = plane->AddComponent<EnemyHitEffect>();
  SceneObject* sparks = art::MakeSparks(s, &plane->transform());
  auto* ps = sparks->GetComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->looping = false;
  hits->sparks = ps;
  SceneObject* smoke = art::MakeSmoke(s, &plane->transform());
  smoke->transform().SetLocalPosition({0, 0.3f, -3});
  auto* smokePs = smoke->GetComponent<ParticleSystem>();
  smokePs->playOnAwake = false;
  hits->smoke = smokePs;
  return carrier;
}

// Ready in the scene's effect pool at load: the shells each aircraft has in the
// air at once (a shell lives 4 s), the bursts they leave on the gun (3 s) and two
// wrecks of each kind (a wreck stands 2.5 s; two kills can come close together).
void WarmEffects(const AALevelData& data) {
  const Template* burst = Templates::Get(art::templates::Explosion);
  for (const AircraftData& a : data.aircraft) {
    const int shells = static_cast<int>(std::ceil(4.0f / static_cast<float>(std::max(a.fireMin, 1))));
    EffectPool::WarmMore(ShellTemplate(a.damage), shells);
    EffectPool::WarmMore(burst, 1);
    EffectPool::Warm(WreckTemplate(a.kind == "jet"), 2);
  }
}

}  // namespace

SceneObject* BuildAALevel(Scene& s, Transform* parent, const AALevelData& data, const AAHud& hud) {
  SceneObject* level = s.CreateObject("AALevel" + std::to_string(data.number), parent);
  Gun gun = BuildGun(s, level, data.gun, hud);
  WireHud(hud, data.gun, gun.shoot);

  // The gun's own camera replaces the vehicle follow camera while the level runs.
  if (hud.mainCamera) {
    Ref<SceneObject> follow = hud.mainCamera;
    auto* events = level->AddComponent<EnableDisableEvents>();
    events->OnEnableEvent.Add([follow] {
      if (follow) follow->SetActive(false);
    });
    events->OnDisableEvent.Add([follow] {
      if (follow) follow->SetActive(true);
    });
  }

  auto* pool = level->AddComponent<ObjectPool>();
  pool->objectToPool = Templates::Get(combat::templates::Tracer);
  pool->amountToPool = data.gun.tracerPool;

  auto* manager = level->AddComponent<AALevelManager>();
  manager->enemiesLeft = hud.enemiesLeft;
  for (int i = 0; i < static_cast<int>(data.aircraft.size()); ++i) {
    SceneObject* a = BuildAircraft(s, &level->transform(), i, data.aircraft[static_cast<size_t>(i)], gun, manager);
    if (auto* health = a->GetComponentInChildren<EnemyHealth>(true))
      combat::BuildEnemyMarker(s, hud.markers, a->name() + "Marker", *health, kMarkerHeight, gun.root);
    // The controller brings in elements enemySpawnIndex + 1 onward; the ones
    // before fly from the start.
    a->SetActive(i <= manager->enemySpawnIndex);
    manager->enemies.push_back(a);
  }
  WarmEffects(data);
  level->SetActive(false);
  return level;
}

}  // namespace sc::content
