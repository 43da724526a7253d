// Particle effects as ready objects: explosions (fire ball with smoke), fire,
// smoke, fireworks, muzzle flashes and sparks.
#include "content/art/Art.h"
#include "content/art/ModelKit.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/AssistSettings.h"

namespace sc::art {
using namespace kit;

namespace {
// Applies the preset before returning, so callers can adjust single fields afterwards without
// having them overwritten.
SceneObject* Effect(Scene& s, Transform* parent, const std::string& name, ParticlePreset preset) {
  SceneObject* o = Node(s, parent, name);
  o->AddComponent<ParticleSystem>()->ApplyPreset(preset);
  return o;
}

// Reduced flashes: a dimmer, smaller burst (read when the level is built).
SceneObject* Flash(SceneObject* o) {
  // The pointer is used unchecked, so the object must already carry a ParticleSystem, as those
  // made by Effect do.
  auto* ps = o->GetComponent<ParticleSystem>();
  const float k = AssistSettings::FlashScale();
  // Colour and alpha are both scaled: with k = 0.5 an opaque white becomes half grey at half
  // alpha. At k = 1 nothing changes.
  ps->startColor = {ps->startColor.r * k, ps->startColor.g * k, ps->startColor.b * k, ps->startColor.a * k};
  ps->startSize *= k;
  return o;
}
}  // namespace

SceneObject* MakeExplosion(Scene& s, Transform* parent) {
  // Only the fire ball goes through Flash; the smoke and sparks below keep their full strength
  // whatever the setting. Both are children of the fire ball's object, so they move with it.
  SceneObject* o = Flash(Effect(s, parent, "Explosion", ParticlePreset::Explosion));
  SceneObject* smoke = Effect(s, &o->transform(), "Smoke", ParticlePreset::Smoke);
  auto* ps = smoke->GetComponent<ParticleSystem>();
  // A short puff after the blast, not a lasting column.
  ps->looping = false;
  ps->duration = 0.6f;
  ps->startDelay = 0.1f;
  ps->burstCount = 14;
  ps->startSpeed = 2.5f;
  ps->startSize = 2.0f;
  ps->endSize = 2.5f;
  SceneObject* sparks = Effect(s, &o->transform(), "Sparks", ParticlePreset::Sparks);
  sparks->transform().SetLocalRotation(math::Euler(-90, 0, 0));
  return o;
}

SceneObject* MakeFire(Scene& s, Transform* parent) {
  SceneObject* o = Effect(s, parent, "Fire", ParticlePreset::Fire);
  // The smoke starts 1.2 above the flames and, as a child, follows them.
  Effect(s, &o->transform(), "Smoke", ParticlePreset::Smoke)->transform().SetLocalPosition({0, 1.2f, 0});
  return o;
}

SceneObject* MakeSmoke(Scene& s, Transform* parent) { return Effect(s, parent, "Smoke", ParticlePreset::Smoke); }
SceneObject* MakeFireworks(Scene& s, Transform* parent) {
  return Effect(s, parent, "Fireworks", ParticlePreset::Fireworks);
}
SceneObject* MakeMuzzleFlash(Scene& s, Transform* parent) {
  return Flash(Effect(s, parent, "MuzzleFlash", ParticlePreset::MuzzleFlash));
}
SceneObject* MakeSparks(Scene& s, Transform* parent) { return Effect(s, parent, "Sparks", ParticlePreset::Sparks); }

// The tint is set on this object's renderer and not in the mesh, so other objects that share the
// mesh keep their colours.
SceneObject* MeshObject(Scene& s, Transform* parent, const std::string& name, MeshRef mesh, Color tint) {
  SceneObject* o = Part(s, parent, name, std::move(mesh));
  o->GetComponent<MeshRenderer>()->color = tint;
  return o;
}

}  // namespace sc::art
