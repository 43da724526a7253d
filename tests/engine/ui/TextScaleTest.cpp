// The player's text scale: a text grows up to the scale while it fits its box,
// stops at the largest size that fits, and never shrinks below its laid-out size.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/TextScale.h"

namespace sc {
namespace {

class TextScaleTest : public testing::Test {
 protected:
  void TearDown() override { TextScale::SetScale(1); }
};

TEST_F(TextScaleTest, GrowsAsFarAsTheBoxHolds) {
  struct Case {
    float scale, base, room;  // room: the largest size the box holds
    float expected;
  };
  const Case cases[] = {
      {1.0f, 40, 100, 40},  // 100%: as laid out, whatever the room
      {1.5f, 40, 100, 60},  // room for the full scale
      {1.5f, 40, 50, 50},   // stops at the box: 40 + 20 * 5/10
      {1.5f, 40, 53, 52},   // the largest step that fits, not past the box
      {1.5f, 40, 40, 40},   // no room to grow
      {1.5f, 40, 10, 40},   // already too big: kept, never shrunk
      {1.25f, 36, 100, 45},
  };
  for (const Case& c : cases) {
    TextScale::SetScale(c.scale);
    EXPECT_FLOAT_EQ(TextScale::Fit(c.base, [&](float size) { return size <= c.room + 1e-3f; }), c.expected)
        << c.scale << " " << c.base << " " << c.room;
  }
}

TEST_F(TextScaleTest, ScaleIsClampedAndNanReadsAsFullSize) {
  struct Case {
    float set, read;
  };
  for (Case c :
       {Case{0.5f, 1.0f}, Case{2.0f, 1.5f}, Case{1.25f, 1.25f}, Case{std::numeric_limits<float>::quiet_NaN(), 1.0f},
        Case{std::numeric_limits<float>::infinity(), 1.0f}}) {
    TextScale::SetScale(c.set);
    EXPECT_FLOAT_EQ(TextScale::scale(), c.read) << c.set;
  }
}

}  // namespace
}  // namespace sc
