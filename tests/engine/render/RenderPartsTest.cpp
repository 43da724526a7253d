// Small parts of the renderer's model: atlas packing, the picture libraries, line
// renderer points, readable 3D label sizes.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Bitmaps.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Checks the atlas packer by the geometry of what it places, and the picture library by counting
// painter calls and comparing change stamps. A library picture goes from a registered painter to
// pixels on the first Get or PaintAll, and back to the painter alone after DropPainted. The line
// and label tests at the end use components in a scene; the others need only plain objects.
TEST(AtlasPacker, PlacesWithoutOverlapAndReportsFull) {
  AtlasPacker p(256, 256, 2);
  struct Placed {
    int x, y, w, h;
  };
  std::vector<Placed> placed;
  const int sizes[][2] = {{100, 40}, {60, 60}, {90, 20}, {30, 90}, {120, 50}, {10, 10}, {200, 30}};
  for (auto& s : sizes) {
    // Starting at -1 makes a Place that returns true without writing a position fail the checks
    // below.
    int x = -1, y = -1;
    ASSERT_TRUE(p.Place(s[0], s[1], x, y));
    placed.push_back({x, y, s[0], s[1]});
  }
  for (size_t i = 0; i < placed.size(); ++i) {
    const Placed& a = placed[i];
    EXPECT_GE(a.x, 0);
    EXPECT_GE(a.y, 0);
    EXPECT_LE(a.x + a.w, 256);
    EXPECT_LE(a.y + a.h, 256);
    for (size_t j = i + 1; j < placed.size(); ++j) {
      const Placed& b = placed[j];
      // Two boxes are apart when one ends at or before the other's start on either axis, so
      // touching edges are allowed: a box at x 0, 100 wide, is clear of one at x 100.
      bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
      EXPECT_TRUE(apart) << i << " overlaps " << j;
    }
  }
  int x, y;
  EXPECT_FALSE(p.Place(300, 10, x, y)) << "wider than the atlas";
  // Runs until Place refuses, so the atlas has no room left for this size when Reset is tried.
  while (p.Place(100, 100, x, y)) {
  }
  EXPECT_FALSE(p.Place(100, 100, x, y));
  p.Reset();
  EXPECT_TRUE(p.Place(100, 100, x, y));
  EXPECT_FALSE(p.Place(0, 10, x, y));
}

TEST(AtlasPacker, FillsTheColumnsBesideATallPicture) {
  // A 512 sheet and 128 icons, 1024 wide: a row-by-row packer puts three icons
  // beside the sheet and starts every other row below it.
  AtlasPacker p(1024, 1024, 2);
  int x, y;
  ASSERT_TRUE(p.Place(512, 512, x, y));
  int beside = 0;
  for (int i = 0; i < 40 && p.Place(128, 128, x, y); ++i)
    if (y < 512) ++beside;
  // An icon takes 128 + 2 = 130 pixels. The 510 columns right of the sheet and its gap hold three,
  // and rows start at 0, 130, 260 and 390, all above 512. The fourth row reaches past the sheet's
  // lower edge and still counts.
  EXPECT_EQ(beside, 12) << "four rows of three beside the sheet";
  EXPECT_FALSE(p.Place(128, 128, x, y)) << "1024 x 1024 is full";
  EXPECT_LE(p.usedHeight(), 1024);
}

TEST(AtlasPacker, ChoosesTheSmallestSizeThatHoldsThePicturesAndTheRoom) {
  const std::vector<AtlasSize> icons(20, AtlasSize{128, 128});
  const AtlasSize s = ChooseAtlasSize(icons, 2, 0, 0, 2048);
  EXPECT_EQ(s.width, 1024);
  // 1024 / 130 gives seven icons a row, so 20 icons need three rows, 3 * 130 = 390. The height is
  // expected as a whole number of kAtlasRows.
  EXPECT_EQ(s.height, 4 * kAtlasRows) << "three rows of seven icons: 390 rows";
  // The spare room is given as an area: 1024 * 200 is 200 more rows at this width, on top of the
  // 390.
  const AtlasSize roomy = ChooseAtlasSize(icons, 2, 1024L * 200, 0, 2048);
  EXPECT_GE(roomy.height, 3 * 130 + 200);
  EXPECT_GE(ChooseAtlasSize(icons, 2, 0, s.area() + 1, 2048).area(), s.area() + 1) << "at least the area asked for";
  EXPECT_EQ(ChooseAtlasSize({{1500, 100}}, 2, 0, 0, 2048).width, 2048) << "too wide for 1024";
  // An area of 0 is the answer for "no size will do", so callers have to test for it.
  EXPECT_EQ(ChooseAtlasSize({{3000, 10}}, 2, 0, 0, 2048).area(), 0) << "nothing holds it";
  EXPECT_EQ(ChooseAtlasSize(icons, 2, 0, 2048L * 2048 + 1, 2048).area(), 0) << "larger than the largest";
}

TEST(BitmapLibrary, RegistersReplacesAndRefusesEmpty) {
  BitmapLibrary lib;
  unsigned v0 = lib.version();
  lib.Register("dot", Bitmap(4, 4, Bitmap::Pack(1, 1, 1, 1)));
  EXPECT_TRUE(lib.Has("dot"));
  EXPECT_GT(lib.version(), v0);
  lib.Register("dot", Bitmap(8, 2));
  EXPECT_EQ(lib.Get("dot")->width, 8);
  EXPECT_EQ(lib.Names().size(), 1u);
  unsigned v1 = lib.version();
  // An empty bitmap is refused without raising the version, so nothing looks changed.
  lib.Register("none", Bitmap());
  EXPECT_FALSE(lib.Has("none"));
  EXPECT_EQ(lib.version(), v1);
  // Red sits in the lowest byte and alpha in the highest, which on a little-endian machine puts R
  // first in memory.
  EXPECT_EQ(Bitmap::Pack(1, 0, 0, 1), 0xFF0000FFu) << "bytes R, G, B, A";

  // Painted on first use, once.
  int painted = 0;
  lib.RegisterPainter("late", [&] {
    ++painted;
    return Bitmap(2, 2, 0xFFFFFFFFu);
  });
  // Has answers from the registered name alone and must not run the painter.
  EXPECT_TRUE(lib.Has("late"));
  EXPECT_EQ(painted, 0);
  ASSERT_NE(lib.Get("late"), nullptr);
  lib.Get("late");
  EXPECT_EQ(painted, 1);
  lib.RegisterPainter("blank", [] { return Bitmap(); });
  EXPECT_EQ(lib.Get("blank"), nullptr) << "a painter that makes nothing gives no picture";
}

TEST(BitmapLibrary, PaintedPixelsGivenBackArePaintedAgainWhenAskedFor) {
  BitmapLibrary lib;
  int painted = 0;
  lib.RegisterPainter("icon", [&] {
    ++painted;
    return Bitmap(4, 4, 0xFF00FF00u);
  });
  lib.Register("plate", Bitmap(2, 2, 0xFF0000FFu));
  // The stamp grows with each registration, so the later "plate" is higher than "icon"; 0 means
  // the name is unknown.
  const unsigned iconAt = lib.ChangedAt("icon");
  EXPECT_GT(iconAt, 0u);
  EXPECT_GT(lib.ChangedAt("plate"), iconAt);
  EXPECT_EQ(lib.ChangedAt("none"), 0u);
  lib.PaintAll();
  // Drops the pixels but keeps the painter. The count stays at 1 until the next Get paints again,
  // and the second Get reuses that result.
  lib.DropPainted();
  EXPECT_EQ(painted, 1);
  const unsigned version = lib.version();
  ASSERT_NE(lib.Get("icon"), nullptr);
  EXPECT_EQ(lib.Get("icon")->At(3, 3), 0xFF00FF00u);
  EXPECT_EQ(painted, 2);
  EXPECT_EQ(lib.version(), version) << "painting again is no change";
  EXPECT_EQ(lib.ChangedAt("icon"), iconAt);
  EXPECT_EQ(lib.Get("plate")->At(1, 1), 0xFF0000FFu) << "pixels registered as such are kept";
  lib.DropPainted();
  lib.PaintAll();
  EXPECT_EQ(painted, 3);
  // Registering pixels takes the painter's place. The DropPainted below must then keep them, as
  // nothing could make them again.
  lib.Register("icon", Bitmap(1, 1));
  EXPECT_GT(lib.ChangedAt("icon"), lib.ChangedAt("plate")) << "replaced";
  lib.DropPainted();
  EXPECT_EQ(lib.Get("icon")->width, 1) << "no painter any more: kept";
}

TEST(BitmapLibrary, PaintAllPaintsEachPendingPictureOnceAsGetWould) {
  BitmapLibrary lib;
  // Atomic, so the count is right even if painters run at the same time.
  std::atomic<int> calls{0};
  // The painters run after this loop has ended, so each copies its i. Width i + 1 and red i / 8
  // mark whose picture it is: number 8 is 9 wide and fully red.
  for (int i = 0; i < 9; ++i)
    lib.RegisterPainter("p" + std::to_string(i), [&calls, i] {
      ++calls;
      return Bitmap(i + 1, 2, Bitmap::Pack(float(i) / 8, 0, 0, 1));
    });
  lib.RegisterPainter("blank", [] { return Bitmap(); });
  lib.Register("ready", Bitmap(3, 3));
  // Empties the log first, so the message found below comes from this test.
  Log::ClearCaptured();
  lib.PaintAll();
  EXPECT_EQ(calls.load(), 9);
  for (int i = 0; i < 9; ++i) {
    const Bitmap* b = lib.Get("p" + std::to_string(i));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, i + 1) << "each picture is its own painter's";
    EXPECT_EQ(b->At(0, 0), Bitmap::Pack(float(i) / 8, 0, 0, 1));
  }
  EXPECT_EQ(lib.Get("blank"), nullptr);
  EXPECT_TRUE(Log::Contains("picture 'blank' painted nothing"));
  EXPECT_EQ(lib.Get("ready")->width, 3);
  lib.PaintAll();  // nothing left to paint
  lib.Get("p3");
  EXPECT_EQ(calls.load(), 9);
}

class RenderComponentsTest : public test::SceneFixture {};

TEST_F(RenderComponentsTest, LinePointsAreGuarded) {
  auto* line = Make("Guide")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {1, 0, 0});
  line->SetPosition(1, {2, 0, 0});
  // With two points, indexes 7 and -1 are out of range: writes are ignored and a read gives zero.
  line->SetPosition(7, {9, 9, 9});
  line->SetPosition(-1, {9, 9, 9});
  EXPECT_EQ(line->GetPosition(7), Vec3(0));
  line->SetPositionCount(4);
  EXPECT_EQ(line->GetPosition(3), Vec3(2, 0, 0)) << "new points copy the last one";
  line->SetPositionCount(-5);
  EXPECT_EQ(line->positionCount(), 0);

  line->useWorldSpace = false;
  line->SetPositions({{0, 0, 1}});
  line->transform().SetPosition({10, 0, 0});
  // In local space the points go through the transform: (0, 0, 1) moved by (10, 0, 0).
  EXPECT_EQ(line->WorldPoints()[0], Vec3(10, 0, 1));
}

TEST_F(RenderComponentsTest, LabelsStayReadable) {
  auto* t = Make("Label")->AddComponent<TextMesh>();
  // At 10 m the formula gives about 62 px, between the two limits, so the first check sees the
  // plain value with no clamping.
  t->characterSize = 1;
  t->minPixelSize = 16;
  t->maxPixelSize = 80;
  // 1 m text, 10 m away, 60 degree view, 720 px: 720 / (2 * 10 * tan 30) px.
  EXPECT_NEAR(t->PixelSize(10, 60, 720), 720.0f / (20 * std::tan(30 * math::Deg2Rad)), 0.01f);
  EXPECT_FLOAT_EQ(t->PixelSize(5000, 60, 720), 16) << "far away: never smaller than readable";
  EXPECT_FLOAT_EQ(t->PixelSize(0.01f, 60, 720), 80) << "right on it: never huge";
  // The plain formula would give about -208 px here, which a simple clamp would turn into 16; a
  // distance behind the viewer has to count as very near instead.
  EXPECT_FLOAT_EQ(t->PixelSize(-3, 60, 720), 80) << "bad distance does not break it";
}

}  // namespace
}  // namespace sc
