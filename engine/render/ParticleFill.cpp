/*
 * Turns covered pixels and a budget into a keep share, then that share and a particle's hashed
 * rank into an opacity factor.
 */
#include "engine/render/ParticleFill.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace sc {

float ParticleRank(const Particle& p) {
  uint32_t h = 2166136261u;
  for (float f : {p.size, p.lifetime, p.color.r, p.color.g, p.color.b}) {
    h ^= std::bit_cast<uint32_t>(f);
    h *= 16777619u;
    h ^= h >> 15;
  }
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return float(h >> 8) / float(1u << 24);
}

float ParticleKeep(float rank, float keepShare) {
  if (keepShare >= 1) return 1;
  // Fully drawn below the share, gone a band above it.
  constexpr float kFade = 0.08f;
  // With a share of 0.5, rank 0.5 gives 1, 0.54 gives 0.5 and 0.58 gives 0.
  return std::clamp((keepShare + kFade - rank) / kFade, 0.0f, 1.0f);
}

float ParticleKeepShare(double coveredPixels, double budgetPixels) {
  if (budgetPixels <= 0 || coveredPixels <= budgetPixels) return 1;
  return float(budgetPixels / coveredPixels);
}

}  // namespace sc
