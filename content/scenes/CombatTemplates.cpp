/*
 * Assembles the projectiles, wreck, hit effect and mine of the combat levels and registers a
 * builder for each under its template name. A projectile is a root with a glowing streak and a
 * "Mover" child whose bullet component drives the flight; the two shells also get a body, a
 * collider, a smoke trail and a component for the hit. The explosions of shells and mines are
 * spawned as inactive children and handed to that component, so each copy carries its own.
 */
#include "content/scenes/CombatTemplates.h"

#include "content/art/Art.h"
#include "content/art/ModelKit.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/missions/combat/Bullet.h"
#include "game/missions/combat/DamagingProjectile.h"
#include "game/missions/combat/EnemyDestroyer.h"
#include "game/missions/combat/MineController.h"
#include "game/missions/combat/PooledBullet.h"

namespace sc::content::combat {

namespace {

// A glowing streak along +z: shells and tracers read as light in flight.
SceneObject* Glow(Scene& s, Transform* parent, const char* key, Vec3 size, Color color) {
  // Only the key identifies the mesh to the cache, as the size is hidden inside the builder
  // function. A streak of another size therefore needs a key of its own.
  MeshRef mesh = art::kit::Cached(key, [size](MeshBuilder& b) { b.AddBox({0, 0, 0}, size); });
  SceneObject* o = art::MeshObject(s, parent, "Glow", mesh, color);
  auto* r = o->GetComponent<MeshRenderer>();
  r->material().unlit = true;
  r->castShadow = false;
  return o;
}

// A thin smoke trail left behind a shell (particles live in world space).
void Trail(Scene& s, Transform* parent) {
  SceneObject* t = art::MakeSmoke(s, parent);
  t->SetName("Trail");
  auto* ps = t->GetComponent<ParticleSystem>();
  // At 40 particles a second living 0.8 s, about 32 are alive at once, well under the cap of 60.
  // The cap would start to cut the trail above 75 a second.
  ps->emissionRate = 40;
  ps->startSize = 0.25f;
  ps->endSize = 3;
  ps->startSpeed = 0.3f;
  ps->lifetime = 0.8f;
  ps->maxParticles = 60;
}

// An effect spawned from its template, so that copies of it can be spawned again.
SceneObject* Spawned(const Template* t, Transform* parent) {
  SceneObject* o = Instantiate(t, parent);
  // Zero places the effect at its parent's origin, whatever position the template gave it. A null
  // result is passed on, so callers test for it.
  if (o) o->transform().SetLocalPosition({0, 0, 0});
  return o;
}

SceneObject* Mover(Scene& s, SceneObject* root, float speed, float lifetime) {
  SceneObject* m = s.CreateObject("Mover", &root->transform());
  auto* b = m->AddComponent<Bullet>();
  b->bulletSpeed = speed;
  b->destroyInterval = lifetime;
  // The component sits on a child but is given the root to act on, so the collider, streak and
  // trail travel together.
  b->obj = root;
  return m;
}

}  // namespace

SceneObject* BuildEnemyShell(Scene& s, float damage, float speed, const Template* impact) {
  SceneObject* root = s.CreateObject("EnemyShell");
  root->SetTag("TankProjectile");
  // Kinematic: it flies where its Bullet puts it and meets only bodies that move
  // (the player's vehicle), never the ground or the tank that fired it.
  root->AddComponent<Rigidbody>()->SetKinematic(true);
  root->AddComponent<SphereCollider>()->radius = 0.35f;
  Glow(s, &root->transform(), "Combat.ShellGlow", {0.22f, 0.22f, 0.9f}, Color::Hex(0xFFB040));
  Trail(s, &root->transform());
  auto* dp = root->AddComponent<DamagingProjectile>();
  dp->damageAmount = damage;
  if (SceneObject* fx = Spawned(impact ? impact : Templates::Get(art::templates::Explosion), &root->transform())) {
    // Switched off before it is handed over, so the blast does not show while the shell is still
    // in flight.
    fx->SetActive(false);
    dp->explosionParticle = fx;
  }
  Mover(s, root, speed, 4);
  return root;
}

SceneObject* BuildInfantryShot(Scene& s) {
  SceneObject* root = s.CreateObject("InfantryShot");
  Glow(s, &root->transform(), "Combat.ShotGlow", {0.08f, 0.08f, 1.2f}, Color::Hex(0xFFE070));
  Mover(s, root, 2, 2);
  return root;
}

SceneObject* BuildTracer(Scene& s, float speed) {
  SceneObject* root = s.CreateObject("Tracer");
  Glow(s, &root->transform(), "Combat.TracerGlow", {0.12f, 0.12f, 2.5f}, Color::Hex(0xFFD24A));
  // Uses PooledBullet where the other shots use Bullet, and sets no lifetime here, because a
  // pooled tracer is reused rather than built for one flight.
  auto* pb = s.CreateObject("Mover", &root->transform())->AddComponent<PooledBullet>();
  pb->bulletSpeed = speed;
  return root;
}

SceneObject* BuildFinalShell(Scene& s, float speed) {
  SceneObject* root = s.CreateObject("FinalShell");
  // Dynamic (without gravity) so that its sweep meets static hulls as well: a
  // kinematic shell would pass through an enemy that has no body of its own.
  auto* rb = root->AddComponent<Rigidbody>();
  rb->useGravity = false;
  rb->mass = 0.2f;
  root->AddComponent<SphereCollider>()->radius = 0.3f;
  auto* d = root->AddComponent<EnemyDestroyer>();
  SceneObject* shell = s.CreateObject("Shell", &root->transform());
  Glow(s, &shell->transform(), "Combat.FinalShellGlow", {0.3f, 0.3f, 1.2f}, Color::Hex(0xFF9A30));
  Trail(s, &shell->transform());
  // Streak and trail hang under this child, while the body, collider, explosion and mover stay
  // outside it. Hiding the child removes the visible shell without hiding the explosion.
  d->movingShell = shell;
  if (SceneObject* fx = Spawned(Templates::Get(art::templates::Explosion), &root->transform())) {
    fx->SetActive(false);
    d->explosionParticles = fx;
  }
  Mover(s, root, speed, 5);
  return root;
}

SceneObject* BuildBurningWreck(Scene& s) {
  SceneObject* root = art::MakeTank(s, art::TankKind::Medium);
  root->SetName("BurningWreck");
  // Charred: every part of the hull goes dark.
  for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true)) r->color = Color::Hex(0x2A2622);
  // The effects are added after the loop that darkens the hull, so it cannot reach anything inside
  // them.
  art::MakeExplosion(s, &root->transform())->transform().SetLocalPosition({0, 1.2f, 0});
  art::MakeFire(s, &root->transform())->transform().SetLocalPosition({0, 1.6f, -0.6f});
  art::MakeFire(s, &root->transform())->transform().SetLocalPosition({0.6f, 1.9f, 0.4f});
  return root;
}

SceneObject* BuildHitSparks(Scene& s) {
  SceneObject* root = art::MakeSparks(s);
  root->SetName("HitSparks");
  SceneObject* flash = art::MakeExplosion(s, &root->transform());
  auto* ps = flash->GetComponent<ParticleSystem>();
  ps->burstCount = 20;
  // Size and speed are scaled from what MakeExplosion set, so they follow changes made there; the
  // burst count above is a fixed number.
  ps->startSize *= 0.4f;
  ps->startSpeed *= 0.4f;
  return root;
}

SceneObject* BuildMine(Scene& s) {
  SceneObject* root = art::MakeMine(s);
  auto* box = root->AddComponent<BoxCollider>();
  box->isTrigger = true;
  box->size = {1.6f, 1.0f, 1.6f};
  // Half the height of 1.0, so the box stands on the mine's origin and spans 0 to 1 instead of
  // sinking halfway below it.
  box->center = {0, 0.5f, 0};
  auto* mc = root->AddComponent<MineController>();
  if (SceneObject* fx = Spawned(Templates::Get(art::templates::Explosion), &root->transform())) {
    fx->SetActive(false);
    mc->explosionParticle = fx;
  }
  return root;
}

void RegisterCombatTemplates() {
  // The lambda is needed because default arguments are lost when a function is passed by name.
  // This one registers a shell with damage 10, speed 1.5 and the standard explosion.
  Templates::Register(templates::EnemyShell, [](Scene& s) { return BuildEnemyShell(s); });
  Templates::Register(templates::InfantryShot, BuildInfantryShot);
  Templates::Register(templates::Tracer, [](Scene& s) { return BuildTracer(s); });
  Templates::Register(templates::FinalShell, [](Scene& s) { return BuildFinalShell(s); });
  Templates::Register(templates::BurningWreck, BuildBurningWreck);
  Templates::Register(templates::HitSparks, BuildHitSparks);
  Templates::Register(templates::Mine, BuildMine);
}

}  // namespace sc::content::combat
