/*
 * Simulates one emitter's particles on the CPU. Each Update hands the frame's delta to Simulate,
 * which ages and moves the live particles, drops the expired ones, then emits the cycle's burst
 * and the steady stream through SpawnOne. Play resets the cycle state that Simulate advances,
 * while Stop ends emission and can also clear what is alive. Every random value comes from one
 * generator, so adding, removing or reordering draws changes what a given seed produces. The
 * quality scale lowers both the amounts emitted and the cap.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderRegistry.h"

namespace sc {

// The distribution needs lo <= hi, so the jitter fields must not be negative.
float ParticleSystem::Rand(float lo, float hi) {
  std::uniform_real_distribution<float> d(lo, hi);
  return d(rng_);
}

Color ParticleSystem::RandomHue() {
  // Fully saturated hue wheel, kept bright for fireworks.
  float h = Rand(0, 6);
  // Climbs from 0 to 1 over even sectors and falls back over odd ones: h = 1.5 gives x = 0.5 and
  // the colour (0.5, 1, 0.2).
  float x = 1 - std::fabs(std::fmod(h, 2.0f) - 1);
  Color c;
  switch (int(h)) {
    case 0:
      c = {1, x, 0.2f, 1};
      break;
    case 1:
      c = {x, 1, 0.2f, 1};
      break;
    case 2:
      c = {0.2f, 1, x, 1};
      break;
    case 3:
      c = {0.2f, x, 1, 1};
      break;
    case 4:
      c = {x, 0.2f, 1, 1};
      break;
    default:
      c = {1, 0.2f, x, 1};
      break;
  }
  return c;
}

// Restarts the cycle from its delay; live particles are kept and still count against the cap.
void ParticleSystem::Play() {
  playing_ = true;
  cycleTime_ = 0;
  delayLeft_ = std::max(0.0f, startDelay);
  emitCarry_ = 0;
  burstDone_ = false;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::SpawnOne(const Vec3& origin, const Quat& rot, const Color* burstColor) {
  // A lower quality keeps fewer particles alive; a system keeps at least one.
  const float scale = std::clamp(RenderQuality::Get().particleScale, 0.0f, 1.0f);
  const int cap = scale < 1 ? std::max(1, static_cast<int>(float(maxParticles) * scale)) : maxParticles;
  if (static_cast<int>(particles_.size()) >= std::max(0, cap)) return;
  if (particles_.capacity() == 0) {
    // Room for what the system keeps alive at once (a burst and what the rate
    // adds over a particle's longest life) in one go, not grown particle by particle.
    float longest = lifetime * (1 + std::max(0.0f, lifetimeJitter));
    // For the Fire preset: 0 + 36 * (0.8 * 1.25) + 1 = 37 places.
    float expected = float(std::max(0, burstCount)) + std::max(0.0f, emissionRate) * longest + 1;
    particles_.reserve(static_cast<size_t>(std::clamp(expected, 1.0f, float(std::max(1, cap)))));
  }
  Particle p;
  // A direction inside the cone around forward: uniform over the cap's area.
  float cosMax = std::cos(std::clamp(coneAngle, 0.0f, 180.0f) * math::Deg2Rad);
  // Equal steps of cosine cover equal areas of a sphere, whereas an evenly drawn angle would crowd
  // the axis. A coneAngle of 60 draws cz from 0.5 to 1.
  float cz = Rand(cosMax, 1.0f);
  float sz = std::sqrt(std::max(0.0f, 1 - cz * cz));
  float phi = Rand(0, 2 * math::Pi);
  Vec3 dir = rot * Vec3(sz * std::cos(phi), sz * std::sin(phi), cz);
  Vec3 offset(0);
  if (shapeRadius > 0) {
    Vec3 r(Rand(-1, 1), Rand(-1, 1), Rand(-1, 1));
    // Points in the cube's corners are pulled onto the sphere, so no offset is longer than
    // shapeRadius.
    if (glm::length(r) > 1) r = glm::normalize(r);
    offset = r * shapeRadius;
  }
  p.position = origin + offset;
  p.velocity = dir * startSpeed * (1 + Rand(-speedJitter, speedJitter));
  p.lifetime = std::max(0.02f, lifetime * (1 + Rand(-lifetimeJitter, lifetimeJitter)));
  p.size = std::max(0.0f, startSize * (1 + Rand(-sizeJitter, sizeJitter)));
  p.color = burstColor ? *burstColor : (randomHue ? RandomHue() : startColor);
  p.rotation = Rand(0, 360);
  particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
  Vec3 origin =
      transform().position() + Vec3(Rand(-1, 1) * burstArea.x, Rand(-1, 1) * burstArea.y, Rand(-1, 1) * burstArea.z);
  Quat rot = transform().rotation();
  // Fireworks bursts share one colour per shell, looks like a real shell.
  Color c = RandomHue();
  // A lower quality emits a share of the burst, rounded up: a burst never vanishes.
  const float scale = std::clamp(RenderQuality::Get().particleScale, 0.0f, 1.0f);
  if (scale < 1 && count > 0) count = static_cast<int>(std::ceil(float(count) * scale));
  for (int i = 0; i < count; ++i) SpawnOne(origin, rot, randomHue ? &c : nullptr);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Age and move the live particles.
  const float g = 9.81f * gravity;
  // The floor at 0 keeps a long step from reversing the motion: drag 2.8 with dt 0.5 would give
  // -0.4.
  const float keep = std::max(0.0f, 1 - drag * dt);
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= g * dt;
    p.velocity *= keep;
    p.position += p.velocity * dt;
  }
  // Removal comes before emission, so the freed places can be refilled in the same step.
  particles_.erase(
      std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
      particles_.end());
  if (!playing_) return;

  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // Emission gets only the time past the delay: 0.1 s left and a 0.25 s step leave 0.15 s.
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  if (!burstDone_) {
    burstDone_ = true;
    if (burstCount > 0) Emit(burstCount);
  }
  float cycle = std::max(0.01f, duration);
  float emitFor = dt;
  // A one-shot stream ends with its cycle: at 0.9 s of 1 s, a 0.25 s step emits for 0.1 s.
  if (!looping) emitFor = std::max(0.0f, std::min(dt, cycle - cycleTime_));
  emitCarry_ += emitFor * std::max(0.0f, emissionRate) * std::clamp(RenderQuality::Get().particleScale, 0.0f, 1.0f);
  // The fraction carries over, so low rates still emit: 10 per second at 60 steps per second gives
  // one particle about every sixth step.
  int n = static_cast<int>(emitCarry_);
  emitCarry_ -= float(n);
  if (n > 0) {
    Vec3 origin = transform().position();
    Quat rot = transform().rotation();
    for (int i = 0; i < n; ++i) SpawnOne(origin, rot, nullptr);
  }
  cycleTime_ += dt;
  if (cycleTime_ >= cycle) {
    if (looping) {
      // Keeps the overshoot so the rhythm does not drift; a step spanning several cycles still
      // leads to one burst, on the next step.
      cycleTime_ = std::fmod(cycleTime_, cycle);
      burstDone_ = false;  // a looping burst fires every cycle
    } else {
      playing_ = false;  // the particles still alive finish their lives
    }
  }
}

// maxParticles and useUnscaledTime keep their values, and playback and live particles are left
// alone, so a system that is playing carries on under the new settings.
void ParticleSystem::ApplyPreset(ParticlePreset preset) {
  // Common ground: a one-shot burst that fades out; each preset changes the rest.
  looping = false;
  duration = 1;
  startDelay = 0;
  emissionRate = 0;
  burstCount = 0;
  gravity = 0;
  drag = 0;
  coneAngle = 180;
  shapeRadius = 0;
  burstArea = Vec3(0);
  randomHue = false;
  blend = ParticleBlend::Additive;
  lifetimeJitter = 0.25f;
  speedJitter = 0.3f;
  sizeJitter = 0.3f;
  playOnAwake = true;
  switch (preset) {
    case ParticlePreset::MuzzleFlash:
      // Played by the gun on each shot, not when the level appears.
      playOnAwake = false;
      duration = 0.08f;
      burstCount = 16;
      lifetime = 0.12f;
      startSpeed = 7;
      startSize = 0.55f;
      endSize = 0.25f;
      coneAngle = 16;
      startColor = {1, 0.9f, 0.5f, 1};
      endColor = {1, 0.35f, 0.05f, 0};
      break;
    case ParticlePreset::Explosion:
      burstCount = 70;
      lifetime = 0.9f;
      startSpeed = 9;
      drag = 2.8f;
      gravity = -0.08f;
      startSize = 1.7f;
      endSize = 2.6f;
      shapeRadius = 0.6f;
      startColor = {1, 0.78f, 0.3f, 1};
      endColor = {0.7f, 0.12f, 0.02f, 0};
      break;
    case ParticlePreset::Fire:
      looping = true;
      emissionRate = 36;
      lifetime = 0.8f;
      startSpeed = 0.7f;
      gravity = -0.35f;
      startSize = 0.9f;
      endSize = 0.3f;
      shapeRadius = 0.45f;
      startColor = {1, 0.62f, 0.15f, 0.9f};
      endColor = {0.85f, 0.12f, 0.03f, 0};
      break;
    case ParticlePreset::Smoke:
      looping = true;
      emissionRate = 9;
      lifetime = 3.2f;
      startSpeed = 0.6f;
      gravity = -0.12f;
      drag = 0.3f;
      startSize = 1.2f;
      endSize = 3.2f;
      shapeRadius = 0.4f;
      blend = ParticleBlend::Alpha;
      startColor = {0.3f, 0.29f, 0.27f, 0.6f};
      endColor = {0.55f, 0.55f, 0.55f, 0};
      break;
    case ParticlePreset::Fireworks:
      looping = true;
      // One shell every 1.1 s; its particles live at most 1.5 * 1.25 = 1.875 s, so two shells can
      // overlap: 160 particles at full quality, under the default cap of 400.
      duration = 1.1f;
      burstCount = 80;
      randomHue = true;
      lifetime = 1.5f;
      startSpeed = 13;
      speedJitter = 0.15f;
      gravity = 0.35f;
      drag = 1.3f;
      startSize = 0.45f;
      endSize = 0.3f;
      burstArea = Vec3(12, 5, 12);
      endColor = {1, 1, 1, 0};
      break;
    case ParticlePreset::Sparks:
      duration = 0.2f;
      burstCount = 28;
      lifetime = 0.45f;
      startSpeed = 9;
      gravity = 1.2f;
      startSize = 0.14f;
      endSize = 0.5f;
      coneAngle = 70;
      startColor = {1, 0.95f, 0.6f, 1};
      endColor = {1, 0.5f, 0.1f, 0};
      break;
    case ParticlePreset::Dust:
      looping = true;
      emissionRate = 14;
      lifetime = 1.3f;
      startSpeed = 1.6f;
      coneAngle = 60;
      gravity = -0.05f;
      drag = 1.0f;
      startSize = 0.6f;
      endSize = 3.0f;
      blend = ParticleBlend::Alpha;
      startColor = {0.72f, 0.65f, 0.5f, 0.45f};
      endColor = {0.8f, 0.74f, 0.6f, 0};
      break;
  }
}

void ParticleSystem::OnEnable() {
  RenderRegistry<ParticleSystem>::Add(this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  RenderRegistry<ParticleSystem>::Remove(this);
  // Clearing here keeps old particles from reappearing when the object is enabled again.
  Stop(true);
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

ParticleSystem::~ParticleSystem() { RenderRegistry<ParticleSystem>::Remove(this); }

}  // namespace sc
