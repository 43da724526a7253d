#pragma once
// Particle effects: muzzle flashes, explosions, fire, smoke, fireworks. Particles
// are simulated on the CPU in world space (a moving emitter leaves its trail
// behind) with the system's own random generator, so effects never change the
// game's seeded random sequence.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Ui.h"

namespace sc {

enum class ParticlePreset { MuzzleFlash, Explosion, Fire, Smoke, Fireworks, Sparks, Dust };
enum class ParticleBlend { Alpha, Additive };

struct Particle {
  Vec3 position{0, 0, 0};
  Vec3 velocity{0, 0, 0};
  Color color = colors::White;
  float size = 1;
  float age = 0;
  float lifetime = 1;
  float rotation = 0;  // degrees, for the quad
};

class ParticleSystem : public Component {
 public:
  bool playOnAwake = true;  // plays each time the object becomes active
  bool looping = true;
  float duration = 1;  // seconds of one emission cycle
  float startDelay = 0;
  float lifetime = 1;  // seconds a particle lives (randomised +-lifetimeJitter)
  float lifetimeJitter = 0.25f;
  float startSpeed = 5;      // metres per second
  float speedJitter = 0.3f;  // fraction
  float startSize = 0.5f;    // metres
  float sizeJitter = 0.3f;
  float endSize = 1.0f;  // size multiplier at the end of a particle's life
  Color startColor = colors::White;
  Color endColor{1, 1, 1, 0};  // colour a particle fades to
  bool randomHue = false;      // each particle (or burst) a random bright colour
  float gravity = 0;           // multiplier of 9.81 m/s^2 downwards (negative rises)
  float drag = 0;              // velocity lost per second (fraction)
  float emissionRate = 10;     // particles per second while playing
  int burstCount = 0;          // particles emitted at the start of each cycle
  float coneAngle = 25;        // half angle around the forward axis; 180 = every way
  float shapeRadius = 0;       // particles start inside a sphere this size
  Vec3 burstArea{0, 0, 0};     // each burst centre is moved at random within +-this
  int maxParticles = 400;
  ParticleBlend blend = ParticleBlend::Alpha;
  bool useUnscaledTime = false;

  void Play();
  // Stops emitting; live particles finish unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emits `count` particles now (a burst), playing or not.
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && (looping || cycleTime_ < duration); }
  // Playing or with live particles.
  bool IsRunning() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  float time() const { return cycleTime_; }

  void ApplyPreset(ParticlePreset p);
  // Advances the simulation (Update calls it with the frame's delta).
  void Simulate(float dt);
  void Seed(uint32_t seed) { rng_.seed(seed); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  ~ParticleSystem() override;

 private:
  void SpawnOne(const Vec3& origin, const Quat& rot, const Color* burstColor);
  float Rand(float lo, float hi);
  Color RandomHue();

  std::vector<Particle> particles_;
  std::minstd_rand rng_{12345};
  bool playing_ = false;
  float cycleTime_ = 0;
  float delayLeft_ = 0;
  float emitCarry_ = 0;
  bool burstDone_ = false;
};

}  // namespace sc
