// Particle systems: play and stop, bursts, one-shot ends, looping, lifetimes, the
// particle cap, gravity and world-space trails.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQuality.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Each test gets a system from MakeSystem, moves time on with Step or StepSeconds, then reads the
// live particle count and the playing flag. Playing and having particles are separate states: a
// system may stop emitting while its particles live on. Where a test works out an exact count, it
// fixes the jitter, lifetime or cap that would otherwise blur it.
class ParticleSystemTest : public test::SceneFixture {
 protected:
  // Built the way scenes build effects: settings in place before it is enabled.
  ParticleSystem* MakeSystem(ParticlePreset preset, const std::function<void(ParticleSystem&)>& tweak = {}) {
    // The scope lasts until the function returns, so both the preset and the tweak are in place
    // before the system is enabled and may start playing.
    BuildScope scope(scene());
    auto* o = Make("fx");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->ApplyPreset(preset);
    // Runs after the preset so its values win. An empty std::function throws when called, hence
    // the test.
    if (tweak) tweak(*ps);
    return ps;
  }
};

TEST_F(ParticleSystemTest, OneShotBurstPlaysOnceAndDies) {
  // A life of 3 seconds keeps the burst alive past the moment the system stops, which the check on
  // leftover particles relies on.
  ParticleSystem* ps = MakeSystem(ParticlePreset::Explosion, [](ParticleSystem& p) { p.lifetime = 3; });
  Step();
  EXPECT_TRUE(ps->isPlaying()) << "an explosion plays when it appears";
  EXPECT_EQ(ps->particleCount(), ps->burstCount);
  StepSeconds(ps->duration + 0.1f);
  EXPECT_FALSE(ps->isPlaying()) << "a one-shot stops after its duration";
  EXPECT_GT(ps->particleCount(), 0) << "its particles finish their lives";
  // The longest possible life is the lifetime stretched by the full jitter: with a jitter of 0.2
  // that would be 3 * 1.2 = 3.6 s.
  StepSeconds(ps->lifetime * (1 + ps->lifetimeJitter) + 0.1f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsRunning());
}

TEST_F(ParticleSystemTest, MuzzleFlashWaitsForTheGun) {
  ParticleSystem* ps = MakeSystem(ParticlePreset::MuzzleFlash);
  Step();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Play();
  Step();
  EXPECT_EQ(ps->particleCount(), ps->burstCount);
  ps->Play();  // a second shot
  Step();
  // More than one burst, not exactly two, so the check still holds if some of the first flash has
  // died.
  EXPECT_GT(ps->particleCount(), ps->burstCount);
}

TEST_F(ParticleSystemTest, LoopingEmitsAtItsRateUntilStopped) {
  ParticleSystem* ps = MakeSystem(ParticlePreset::Fire, [](ParticleSystem& p) {
    p.lifetime = 10;  // nothing dies during the test
    p.lifetimeJitter = 0;
    p.emissionRate = 30;
    p.maxParticles = 1000;
  });
  StepSeconds(2.0f);
  // 30 a second for 2 seconds makes 60; the margin of 3 absorbs rounding to whole steps.
  EXPECT_NEAR(ps->particleCount(), 60, 3);
  ps->Stop();
  int n = ps->particleCount();
  StepSeconds(0.5f);
  EXPECT_EQ(ps->particleCount(), n) << "stopped: no new particles";
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, CapAndManualEmit) {
  ParticleSystem* ps = MakeSystem(ParticlePreset::Sparks, [](ParticleSystem& p) {
    p.playOnAwake = false;
    p.maxParticles = 10;
  });
  Step();
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Emit(25);
  EXPECT_EQ(ps->particleCount(), 10);
  // Ten particles are already alive, so the room left is negative and must not be taken as a
  // count; the living ones stay.
  ps->maxParticles = -3;
  ps->Emit(5);
  EXPECT_EQ(ps->particleCount(), 10) << "a negative cap emits nothing";
}

TEST_F(ParticleSystemTest, GravityPullsDownAndParticlesStayInTheWorld) {
  ParticleSystem* ps = MakeSystem(ParticlePreset::Sparks, [](ParticleSystem& p) {
    p.playOnAwake = false;
    // No start speed and no jitter, so gravity alone moves the particle.
    p.startSpeed = 0;
    p.speedJitter = 0;
    p.gravity = 1;
    p.lifetime = 5;
  });
  Step();
  ps->Emit(1);
  Vec3 start = ps->particles()[0].position;
  ps->transform().SetPosition({50, 0, 0});  // the emitter moves away
  StepSeconds(1.0f);
  Vec3 now = ps->particles()[0].position;
  EXPECT_NEAR(now.x, start.x, 1e-4f) << "world space: the particle stays where it was born";
  // A fall of g * t * t / 2 is about 4.9 m after one second; the margin covers the error of moving
  // in steps.
  EXPECT_NEAR(now.y - start.y, -0.5f * 9.81f, 0.4f);
}

TEST_F(ParticleSystemTest, DisablingClearsAndReEnablingReplays) {
  ParticleSystem* ps = MakeSystem(ParticlePreset::Smoke);
  StepSeconds(1.0f);
  EXPECT_GT(ps->particleCount(), 0);
  ps->object().SetActive(false);
  // Read without a step in between: the particles must go within the SetActive call itself.
  EXPECT_EQ(ps->particleCount(), 0);
  ps->object().SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
}

// A lower quality (set by the window) thins every way a system makes particles:
// bursts round up so one never vanishes, the rate and the cap shrink too.
TEST_F(ParticleSystemTest, LowerQualityEmitsAShareOfEverything) {
  RenderQuality::Get().particleScale = 0.5f;
  ParticleSystem* ps = MakeSystem(ParticlePreset::Sparks, [](ParticleSystem& p) {
    p.playOnAwake = false;
    p.lifetime = 10;
    p.lifetimeJitter = 0;
    p.maxParticles = 10;
  });
  Step();
  // With the scale at 0.5, 7 becomes 3.5 and rounds up to 4, then 1 becomes 0.5 and rounds up to
  // 1, making 5. The cap of 10 is now 5, so the last 40 add nothing.
  ps->Emit(7);
  EXPECT_EQ(ps->particleCount(), 4) << "half of 7, rounded up";
  ps->Emit(1);
  EXPECT_EQ(ps->particleCount(), 5) << "a single particle still comes";
  ps->Emit(40);
  EXPECT_EQ(ps->particleCount(), 5) << "the cap is halved as well";

  ParticleSystem* fire = MakeSystem(ParticlePreset::Fire, [](ParticleSystem& p) {
    p.lifetime = 10;
    p.lifetimeJitter = 0;
    p.emissionRate = 30;
    // Without a burst only the rate counts: 30 * 0.5 * 2 s = 30.
    p.burstCount = 0;
    p.maxParticles = 1000;
  });
  StepSeconds(2.0f);
  EXPECT_NEAR(fire->particleCount(), 30, 3) << "half the rate";
}

}  // namespace
}  // namespace sc
