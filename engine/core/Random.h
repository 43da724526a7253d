#pragma once
namespace sc {

// The one seeded random generator of the game.
class Random {
 public:
  static void Seed(unsigned seed);
  // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [min, max].
  static float Range(float min, float max);
  static float value();  // 0..1
};

}  // namespace sc
