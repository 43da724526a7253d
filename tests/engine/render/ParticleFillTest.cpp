// Thinning blended particles to a fill budget: nothing changes while the puffs
// fit, past the budget about the share that fits is drawn, and each puff's fate
// holds from frame to frame (no flicker) with a soft edge as the share moves.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/ParticleFill.h"

namespace sc {
namespace {

std::vector<Particle> Burst(int n) {
  // Particles as an emitter makes them: random start size, lifetime and colour.
  std::minstd_rand rng(7);
  std::uniform_real_distribution<float> u(0, 1);
  std::vector<Particle> out(static_cast<size_t>(n));
  for (Particle& p : out) {
    p.size = 0.5f + u(rng) * 2;
    p.lifetime = 0.8f + u(rng);
    p.color = Color{1, 0.5f + u(rng) * 0.3f, 0.2f, 1};
  }
  return out;
}

float DrawnShare(const std::vector<Particle>& ps, float keepShare) {
  double sum = 0;
  for (const Particle& p : ps) sum += ParticleKeep(ParticleRank(p), keepShare);
  return float(sum / double(ps.size()));
}

TEST(ParticleFillTest, ShareFollowsTheBudget) {
  EXPECT_FLOAT_EQ(ParticleKeepShare(5e5, 1e6), 1) << "under the budget";
  EXPECT_FLOAT_EQ(ParticleKeepShare(5e6, 0), 1) << "no budget";
  EXPECT_FLOAT_EQ(ParticleKeepShare(4e6, 1e6), 0.25f);
}

TEST(ParticleFillTest, ThinsEvenlyToTheShare) {
  const std::vector<Particle> ps = Burst(4000);
  EXPECT_FLOAT_EQ(DrawnShare(ps, 1), 1) << "all fit: all drawn, at full opacity";
  for (float share : {0.1f, 0.25f, 0.5f, 0.8f}) {
    // The soft band above the share adds a little (half the band on average).
    EXPECT_NEAR(DrawnShare(ps, share), share + 0.04f, 0.03f) << share;
  }
}

TEST(ParticleFillTest, APuffKeepsItsPlaceAsItAges) {
  Particle p = Burst(1)[0];
  const float rank = ParticleRank(p);
  EXPECT_GE(rank, 0);
  EXPECT_LT(rank, 1);
  p.age = 0.7f;
  p.position = {3, 4, 5};
  p.velocity = {0, 9, 0};
  p.rotation = 120;
  EXPECT_EQ(ParticleRank(p), rank) << "moving, ageing and turning leave its rank";
  // As the share grows past the rank the puff fades in rather than pops.
  EXPECT_EQ(ParticleKeep(rank, rank - 0.1f), 0);
  const float half = ParticleKeep(rank, rank - 0.04f);
  EXPECT_GT(half, 0.2f);
  EXPECT_LT(half, 0.8f);
  EXPECT_EQ(ParticleKeep(rank, rank + 0.01f), 1);
}

}  // namespace
}  // namespace sc
