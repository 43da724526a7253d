// The painter's per-pixel shading and the tiling noise the surfaces are made of.
#include <gtest/gtest.h>

#include <cmath>

#include "content/art/Painter.h"

namespace sc::art {
namespace {

// Every pixel gets fn(u, v) of its own centre, whether the sheet is shaded in
// one pass (small) or in bands side by side (large), band edges included.
TEST(PainterTest, ShadeGivesEveryPixelItsOwnValueAtAnySize) {
  auto fn = [](float u, float v) { return Color{u, v, 0.5f * (u + v), 1}; };
  for (int size : {16, 512, 509}) {
    Painter p(size, size);
    p.Shade(fn);
    const Bitmap& b = p.bitmap();
    int wrong = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        float u = (float(x) + 0.5f) / float(size), v = (float(y) + 0.5f) / float(size);
        wrong += b.At(x, y) != Bitmap::Pack(u, v, 0.5f * (u + v), 1);
      }
    EXPECT_EQ(wrong, 0) << size << "x" << size;
  }
}

TEST(PainterTest, TileNoiseTilesAtItsPeriodAndStaysInRange) {
  for (int period : {1, 5, 23}) {
    for (float u : {-0.75f, -0.1f, 0.0f, 0.3f, 0.999f}) {
      for (float v : {-0.5f, 0.2f, 0.7f}) {
        float n = TileNoise(u, v, period, 11);
        EXPECT_GE(n, 0.0f);
        EXPECT_LE(n, 1.0f);
        // One whole tile over (left, right, down) is the same noise.
        EXPECT_NEAR(TileNoise(u + 1, v, period, 11), n, 1e-3f) << period << " " << u << " " << v;
        EXPECT_NEAR(TileNoise(u, v + 1, period, 11), n, 1e-3f) << period << " " << u << " " << v;
      }
    }
  }
  // Another seed gives another pattern at the same point.
  const float first = TileNoise(0.37f, 0.61f, 7, 1);
  const float second = TileNoise(0.37f, 0.61f, 7, 2);
  EXPECT_NE(first, second);
}

}  // namespace
}  // namespace sc::art
