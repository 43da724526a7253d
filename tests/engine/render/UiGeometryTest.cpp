// Geometry of UI images (filled horizontally, vertically, radially, clamped fill),
// rounded corners, button looks and text layout.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/UiGeometry.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Builds vertex lists and text blocks from plain inputs and compares them with positions and areas
// worked out by hand. The image tests mostly share one rect, made by Filled, and look at the
// result through its area or its bounds. Y grows upwards throughout, so the bottom of a rect is
// its smaller y. The button test is the one that needs a scene, because its look also depends on a
// parent group.
std::vector<UiVertex> Build(const ImageDraw& d) {
  std::vector<UiVertex> v;
  AppendImage(v, d);
  return v;
}

ImageDraw Filled(FillMethod m, int origin, float amount, bool clockwise = true) {
  ImageDraw d;
  // Spans x 100 to 300 and y 50 to 150, with its centre at (200, 100); the numbers in the tests
  // below come from these.
  d.rect = {100, 50, 200, 100};
  d.type = ImageType::Filled;
  d.method = m;
  d.origin = origin;
  d.fillAmount = amount;
  d.clockwise = clockwise;
  return d;
}

Vec2 Min(const std::vector<UiVertex>& v) {
  // Starts far above real coordinates so that the first vertex replaces it. An empty list gives
  // 1e9 back, so callers need at least one vertex.
  Vec2 m(1e9f);
  for (auto& x : v) m = glm::min(m, x.position);
  return m;
}
Vec2 Max(const std::vector<UiVertex>& v) {
  Vec2 m(-1e9f);
  for (auto& x : v) m = glm::max(m, x.position);
  return m;
}

TEST(UiGeometry, FillAreaFollowsAmountAndClamps) {
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    float expectedArea;
  };
  const float full = 200 * 100;
  // The radial amounts are whole eighths, 45 degrees each, where the swept area equals the amount
  // exactly. The last three cases are out of range: 1.7 fills everything, -0.4 and NaN nothing.
  // NaN needs its own care, since every ordered comparison with it is false.
  for (Case c :
       {Case{FillMethod::Horizontal, 0, 0.25f, full * 0.25f}, Case{FillMethod::Horizontal, 1, 0.5f, full * 0.5f},
        Case{FillMethod::Vertical, 0, 0.3f, full * 0.3f}, Case{FillMethod::Vertical, 1, 1.0f, full},
        Case{FillMethod::Radial360, 0, 0.5f, full * 0.5f}, Case{FillMethod::Radial360, 1, 0.125f, full * 0.125f},
        Case{FillMethod::Radial360, 2, 0.625f, full * 0.625f}, Case{FillMethod::Radial360, 3, 0.875f, full * 0.875f},
        Case{FillMethod::Horizontal, 0, 1.7f, full}, Case{FillMethod::Radial360, 0, -0.4f, 0},
        Case{FillMethod::Vertical, 0, NAN, 0}}) {
    auto v = Build(Filled(c.method, c.origin, c.amount));
    EXPECT_NEAR(TrianglesArea(v), c.expectedArea, 1.0f)
        << "method " << int(c.method) << " origin " << c.origin << " amount " << c.amount;
  }
}

TEST(UiGeometry, LinearFillsStartAtTheirOrigin) {
  // A quarter of 200 px is 50, so the fill covers x 100 to 150 from origin 0 and 250 to 300 from
  // origin 1.
  auto left = Build(Filled(FillMethod::Horizontal, 0, 0.25f));
  EXPECT_FLOAT_EQ(Min(left).x, 100);
  EXPECT_FLOAT_EQ(Max(left).x, 150);
  auto right = Build(Filled(FillMethod::Horizontal, 1, 0.25f));
  EXPECT_FLOAT_EQ(Min(right).x, 250);
  EXPECT_FLOAT_EQ(Max(right).x, 300);
  auto bottom = Build(Filled(FillMethod::Vertical, 0, 0.4f));
  EXPECT_FLOAT_EQ(Min(bottom).y, 50);
  EXPECT_FLOAT_EQ(Max(bottom).y, 90);
  auto top = Build(Filled(FillMethod::Vertical, 1, 0.4f));
  EXPECT_FLOAT_EQ(Min(top).y, 110);
  EXPECT_FLOAT_EQ(Max(top).y, 150);
  // The texture is cut with the geometry, not squeezed into it.
  ImageDraw d = Filled(FillMethod::Horizontal, 0, 0.5f);
  d.uvMin = {0, 0};
  d.uvMax = {1, 1};
  // Half the rect shows half the texture, so u stops at 0.5; a squeezed texture would reach 1.
  for (auto& vx : Build(d)) EXPECT_LE(vx.uv.x, 0.5f + 1e-5f);
}

TEST(UiGeometry, RadialFillEndsAtItsAngle) {
  // The fill sweeps an angle (its area follows the angle only at multiples of
  // 45 degrees): 0.6 clockwise from the top ends 216 degrees round, at -126.
  auto v = Build(Filled(FillMethod::Radial360, 0, 0.6f, true));
  ASSERT_GE(v.size(), 3u);
  // Relies on the last vertex being the one where the sweep ends, measured from the rect's centre.
  Vec2 end = v.back().position - Vec2(200, 100);
  // Dividing by the half sizes 100 and 50 undoes the rect's stretch, because the sweep is measured
  // in a square. The top is at 90 degrees, and 90 - 0.6 * 360 = -126.
  float angle = std::atan2(end.y / 50.0f, end.x / 100.0f) * math::Rad2Deg;  // in the unit square
  EXPECT_NEAR(angle, -126, 0.1f);
}

TEST(UiGeometry, RadialQuarterFromTopClockwiseIsTheTopRight) {
  // Clockwise from the top, a quarter covers the top-right quadrant only.
  auto v = Build(Filled(FillMethod::Radial360, 0, 0.25f, true));
  EXPECT_GE(Min(v).x, 200 - 1e-3f);
  EXPECT_GE(Min(v).y, 100 - 1e-3f);
  auto ccw = Build(Filled(FillMethod::Radial360, 0, 0.25f, false));
  EXPECT_LE(Max(ccw).x, 200 + 1e-3f) << "counter-clockwise goes to the top-left";
}

TEST(UiGeometry, VerticesCarryTheWholeRectForRoundedCorners) {
  ImageDraw d = Filled(FillMethod::Horizontal, 0, 0.5f);
  d.radius = 500;  // more than fits: clamped to half the short side
  for (auto& vx : Build(d)) {
    // Only the left half is drawn, yet each vertex carries the half size of the whole rect and its
    // offset from the full centre at x 200. Taken from the cut shape instead, the rounding would
    // follow the fill edge.
    EXPECT_FLOAT_EQ(vx.halfSize.x, 100);
    EXPECT_FLOAT_EQ(vx.halfSize.y, 50);
    EXPECT_FLOAT_EQ(vx.radius, 50);
    EXPECT_FLOAT_EQ(vx.local.x, vx.position.x - 200);
  }
  EXPECT_TRUE(Build(ImageDraw{}).empty()) << "an empty rect draws nothing";
}

TEST(UiGeometry, AMeshIsPlacedTurnedAndCutToItsRect) {
  // A disc of 200 pixels (canvas scale 2) showing 50 mesh units to its side,
  // centred on mesh point (10, 10) and turned a quarter anticlockwise.
  UiMesh m;
  m.origin = {10, 10};
  m.rotation = 90;
  // 50 units reach across the 100 pixels from centre to side, so one unit is 2 pixels.
  m.extent = 50;
  m.cornerRadius = 50;
  m.AddLine({{10, 10}, {30, 10}}, 2, colors::Red);    // east of the centre: drawn above it
  m.AddLine({{10, 200}, {10, 260}}, 2, colors::Red);  // far north: off the disc
  // Each strip is two triangles, six vertices, and is kept or left out as a whole.
  ASSERT_EQ(m.vertices.size(), 12u);
  const Rect disc{100, 100, 200, 200};
  std::vector<UiVertex> v;
  AppendMesh(v, m, disc, 2, {1, 1, 1, 0.5f}, {0.25f, 0.75f});
  ASSERT_EQ(v.size(), 6u) << "the far strip is left out";
  EXPECT_NEAR(Min(v).x, 200 - 2, 1e-3f);  // 2 pixels a unit: the strip is 4 wide
  EXPECT_NEAR(Max(v).x, 200 + 2, 1e-3f);
  // The line starts at the centre and runs 20 units, 40 pixels, upwards after the turn. Half its
  // width, 1 unit or 2 pixels, is added at both ends: 198 to 242.
  EXPECT_NEAR(Min(v).y, 200 - 2, 1e-3f);  // half a width past its ends
  EXPECT_NEAR(Max(v).y, 200 + 42, 1e-3f);
  for (const UiVertex& x : v) {
    EXPECT_EQ(x.halfSize, Vec2(100, 100));
    // The corner radius of 50 is scaled by the canvas scale of 2.
    EXPECT_FLOAT_EQ(x.radius, 100) << "cut to the disc";
    EXPECT_LT(glm::distance(x.local, x.position - Vec2(200, 200)), 1e-3f);
    EXPECT_EQ(x.uv, Vec2(0.25f, 0.75f));
    EXPECT_FLOAT_EQ(x.color.a, 0.5f) << "tinted";
  }
  // Place scales by 100 / 50 = 2 and turns the 20 units east into 40 upwards.
  EXPECT_LT(glm::distance(m.Place({30, 10}, 100), Vec2(0, 40)), 1e-3f) << "the same place in reference pixels";

  // Skips the six vertices of the first strip; the origin then moves to the middle of the second
  // one to bring it into view.
  m.first = 6;
  // AppendMesh adds to the list, so the old vertices have to go before counting again.
  v.clear();
  m.origin = {10, 230};
  AppendMesh(v, m, disc, 2, colors::White, {0, 0});
  EXPECT_EQ(v.size(), 6u) << "drawn from the second strip on";
}

TEST(UiGeometry, FitAspectKeepsTheSpriteShape) {
  // The full height of 100 allows a width of 100, centred at (200 - 100) / 2 = 50.
  Rect r = FitAspect({0, 0, 200, 100}, 1.0f);
  EXPECT_FLOAT_EQ(r.width, 100);
  EXPECT_FLOAT_EQ(r.x, 50);
  // The width is the limit here: 100 / 2 = 50 high, centred at (300 - 50) / 2 = 125.
  Rect tall = FitAspect({0, 0, 100, 300}, 2.0f);
  EXPECT_FLOAT_EQ(tall.height, 50);
  EXPECT_FLOAT_EQ(tall.y, 125);
}

class SelectableLookTest : public test::SceneFixture {};

TEST_F(SelectableLookTest, PressedAndDisabledLooks) {
  auto* o = Make("Button");
  auto* b = o->AddComponent<Button>();
  b->pressedSprite = "play";
  b->disabledSprite = "lock";
  Step();
  SelectableLook normal = LookOf(*b);
  EXPECT_EQ(normal.tint, colors::White);
  EXPECT_FLOAT_EQ(normal.scale, 1);

  PointerEventData e;
  b->OnPointerDown(e);
  SelectableLook pressed = LookOf(*b);
  EXPECT_LT(pressed.tint.r, 1);
  EXPECT_LT(pressed.scale, 1);
  ASSERT_NE(pressed.sprite, nullptr);
  EXPECT_EQ(*pressed.sprite, "play");
  // Released first, so the look checked next comes from being disabled and not from a press still
  // held.
  b->OnPointerUp(e);

  auto* group = Make("Group");
  o->transform().SetParent(&group->transform());
  // The button itself is left untouched: LookOf has to find the group above it.
  group->AddComponent<CanvasGroup>()->interactable = false;
  SelectableLook off = LookOf(*b);
  ASSERT_NE(off.sprite, nullptr);
  EXPECT_EQ(*off.sprite, "lock") << "inside a non-interactable group";
  EXPECT_LT(off.tint.a, 1);
  EXPECT_LT(off.childAlpha, 1);
}

// Monospace metrics: every glyph 10 px wide.
GlyphMetrics Mono(char32_t) { return {10, true}; }

std::vector<float> LineYs(const TextBlock& b) {
  std::vector<float> ys;
  for (auto& g : b.glyphs)
    if (ys.empty() || ys.back() != g.pen.y) ys.push_back(g.pen.y);
  return ys;
}

TEST(TextLayout, WrapsWordsAndBreaksLongOnes) {
  // 100 px wide: ten glyphs a line.
  TextBlock b = LayoutText(U"ALPHA BRAVO CHARLIE", {0, 0, 100, 200}, TextAnchor::UpperLeft, 20, 15, Mono);
  // "ALPHA BRAVO" is 11 glyphs, one too many for a line, so each word gets its own: 5 + 5 + 7 = 17
  // glyphs.
  EXPECT_EQ(b.lines, 3);
  EXPECT_EQ(b.glyphs.size(), 17u) << "spaces at line ends are dropped";
  auto ys = LineYs(b);
  ASSERT_EQ(ys.size(), 3u);
  // The first baseline is the box top less the ascent of 15; the next lies one line height of 20
  // lower.
  EXPECT_FLOAT_EQ(ys[0], 200 - 15);
  EXPECT_FLOAT_EQ(ys[1], 200 - 35);

  TextBlock longWord = LayoutText(U"ABCDEFGHIJKLMNO", {0, 0, 100, 200}, TextAnchor::UpperLeft, 20, 15, Mono);
  EXPECT_EQ(longWord.lines, 2);
  EXPECT_FLOAT_EQ(longWord.width, 100);

  TextBlock lines = LayoutText(U"A\n\nB", {0, 0, 100, 200}, TextAnchor::UpperLeft, 20, 15, Mono);
  EXPECT_EQ(lines.lines, 3) << "an empty line keeps its place";

  // The last argument turns wrapping off, so 19 glyphs, 190 px, stay on one line in a 100 px box.
  TextBlock noWrap = LayoutText(U"ALPHA BRAVO CHARLIE", {0, 0, 100, 200}, TextAnchor::UpperLeft, 20, 15, Mono, false);
  EXPECT_EQ(noWrap.lines, 1);
}

TEST(TextLayout, Alignment) {
  struct Case {
    TextAnchor align;
    float x;         // first glyph's pen x for a 40 px word in a 200 px box at x 100
    float baseline;  // single line, 20 px high, ascent 15, box y 0..100
  };
  // Across: centred is 100 + (200 - 40) / 2 = 180, right is 300 - 40 = 260. Up: the line's top
  // sits at 100, 60 or 20 for upper, middle and lower, and the baseline is 15 below it.
  for (Case c : {Case{TextAnchor::UpperLeft, 100, 85}, Case{TextAnchor::MiddleCenter, 180, 45},
                 Case{TextAnchor::LowerRight, 260, 5}, Case{TextAnchor::UpperRight, 260, 85},
                 Case{TextAnchor::MiddleLeft, 100, 45}}) {
    TextBlock b = LayoutText(U"WORD", {100, 0, 200, 100}, c.align, 20, 15, Mono);
    ASSERT_EQ(b.glyphs.size(), 4u);
    EXPECT_FLOAT_EQ(b.glyphs[0].pen.x, c.x) << int(c.align);
    EXPECT_FLOAT_EQ(b.glyphs[0].pen.y, c.baseline) << int(c.align);
  }
}

TEST(TextLayout, Utf8DecodesAndSurvivesBrokenBytes) {
  // The literal is split because B is a hex digit and would otherwise be read as part of the
  // escape before it.
  EXPECT_EQ(DecodeUtf8("A\xC3\x97"
                       "B"),
            std::u32string(U"A\u00D7B"));
  EXPECT_EQ(DecodeUtf8("\xE2\x82\xAC"), std::u32string(U"\u20AC"));
  // C3 needs a continuation byte and B is not one, so C3 alone is replaced and B survives. FF is
  // never valid in UTF-8.
  std::u32string broken = DecodeUtf8(
      "A\xC3"
      "B\xFF");
  EXPECT_EQ(broken, std::u32string(U"A\uFFFDB\uFFFD"));
  // Two bytes of a three-byte character remain, and each becomes its own replacement character.
  EXPECT_EQ(DecodeUtf8("\xE2\x82"), std::u32string(U"\uFFFD\uFFFD")) << "cut short at the end";
}

}  // namespace
}  // namespace sc
