/*
 * Draws ints and floats from one shared generator with a fixed starting seed, so the same sequence
 * of calls repeats its numbers.
 */
#include "engine/core/Random.h"

#include <random>

namespace sc {
namespace {
std::mt19937& Rng() {
  static std::mt19937 rng(12345u);
  return rng;
}
}  // namespace

void Random::Seed(unsigned seed) { Rng().seed(seed); }
int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  // The distribution includes both ends, so hi - 1 keeps hi out: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(lo, hi - 1)(Rng());
}
float Random::Range(float lo, float hi) {
  if (hi <= lo) return lo;
  return std::uniform_real_distribution<float>(lo, hi)(Rng());
}
float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace sc
