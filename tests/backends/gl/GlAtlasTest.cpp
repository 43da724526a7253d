// The UI atlas against a stand-in GL that keeps the texture's pixels in memory:
// sprites and glyphs land where their regions say, the texture is sized to them,
// it grows when glyphs fill it, starts the glyphs over around the sprites at its
// largest size, and takes sprites registered later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/gl/GlAtlas.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmaps.h"

namespace sc::gl {
namespace {

// One texture, as the driver would hold it. Fresh storage is garbage, so a part
// the atlas forgets to clear shows.
struct FakeTexture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  int reallocations = 0;
  uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};
FakeTexture gTex;
constexpr uint32_t kGarbage = 0xDEADBEEFu;

void FakeGenTextures(GLsizei n, GLuint* ids) {
  for (GLsizei i = 0; i < n; ++i) ids[i] = GLuint(i + 1);
}
void FakeDeleteTextures(GLsizei, const GLuint*) {}
void FakeBindTexture(GLenum, GLuint) {}
void FakeActiveTexture(GLenum) {}
void FakeGetIntegerv(GLenum, GLint* v) { *v = 0; }
void FakePixelStorei(GLenum, GLint) {}
void FakeTexParameteri(GLenum, GLenum, GLint) {}
void FakeTexImage2D(GLenum, GLint, GLint, GLsizei w, GLsizei h, GLint, GLenum, GLenum, const void*) {
  gTex.width = w;
  gTex.height = h;
  gTex.pixels.assign(size_t(w) * size_t(h), kGarbage);
  ++gTex.reallocations;
}
void FakeTexSubImage2D(GLenum, GLint, GLint x, GLint y, GLsizei w, GLsizei h, GLenum, GLenum, const void* data) {
  ASSERT_GE(x, 0);
  ASSERT_GE(y, 0);
  ASSERT_LE(x + w, gTex.width);
  ASSERT_LE(y + h, gTex.height);
  const auto* src = static_cast<const uint32_t*>(data);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) gTex.pixels[size_t(y + r) * size_t(gTex.width) + size_t(x + c)] = src[r * w + c];
}

uint32_t Colour(int i) { return Bitmap::Pack(float(i % 7) / 6, float(i % 5) / 4, float(i % 3) / 2, 1); }

class AtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GenTextures = FakeGenTextures;
    DeleteTextures = FakeDeleteTextures;
    BindTexture = FakeBindTexture;
    ActiveTexture = FakeActiveTexture;
    GetIntegerv = FakeGetIntegerv;
    PixelStorei = FakePixelStorei;
    TexParameteri = FakeTexParameteri;
    TexImage2D = FakeTexImage2D;
    TexSubImage2D = FakeTexSubImage2D;
    gTex = FakeTexture();
    Sprites().Clear();
    Log::ClearCaptured();
    // The game's mix: a tall sheet, rows of icons (painted), a picture made as pixels.
    Sprites().RegisterPainter("sheet", [this] {
      ++paints;
      return Bitmap(512, 512, Colour(99));
    });
    for (int i = 0; i < 40; ++i)
      Sprites().RegisterPainter("icon" + std::to_string(i), [this, i] {
        ++paints;
        return Bitmap(128, 128, Colour(i));
      });
    Sprites().Register("plate", Bitmap(40, 20, Colour(7)));
  }
  void TearDown() override {
    atlas.Destroy();
    Sprites().Clear();
  }

  // The region's pixels in the texture, checked at its corners and middle, and
  // where its uv rectangle says it is.
  void ExpectSprite(const std::string& name, uint32_t colour) {
    SCOPED_TRACE(name);
    const AtlasRegion* r = atlas.Sprite(name);
    ASSERT_NE(r, nullptr);
    for (auto [dx, dy] : {std::pair{0, 0},
                          {r->width - 1, 0},
                          {0, r->height - 1},
                          {r->width - 1, r->height - 1},
                          {r->width / 2, r->height / 2}})
      EXPECT_EQ(gTex.At(r->x + dx, r->y + dy), colour);
    EXPECT_FLOAT_EQ(r->uvMin.x * float(gTex.width), float(r->x));
    EXPECT_FLOAT_EQ(r->uvMax.y * float(gTex.height), float(r->y));
    EXPECT_FLOAT_EQ(r->uvMax.x * float(gTex.width), float(r->x + r->width));
    EXPECT_FLOAT_EQ(r->uvMin.y * float(gTex.height), float(r->y + r->height)) << "bottom row at the larger t";
  }
  void ExpectEverySprite() {
    ExpectSprite("sheet", Colour(99));
    for (int i = 0; i < 40; ++i) ExpectSprite("icon" + std::to_string(i), Colour(i));
    ExpectSprite("plate", Colour(7));
  }
  // Glyph-like pictures until the atlas is full; the regions they got.
  std::vector<AtlasRegion> FillWithGlyphs() {
    std::vector<AtlasRegion> out;
    AtlasRegion r;
    while (atlas.Add(Bitmap(30, 40, 0x80FFFFFFu), r)) out.push_back(r);
    return out;
  }

  Atlas atlas;
  int paints = 0;
};

TEST_F(AtlasTest, SpritesLandInTheirRegionsOnATextureSizedToThem) {
  ASSERT_TRUE(atlas.Init());
  EXPECT_EQ(gTex.width, atlas.width());
  EXPECT_EQ(gTex.height, atlas.height());
  EXPECT_LE(long(gTex.width) * gTex.height, 1024L * 1024L * 2) << "no 2048 x 2048 for 2.3 M pixels of sprites";
  ExpectEverySprite();
  EXPECT_EQ(paints, 41);
  // Nothing overlaps, and what lies between pictures is clear.
  std::vector<const AtlasRegion*> all{atlas.Sprite("sheet"), atlas.Sprite("plate")};
  for (int i = 0; i < 40; ++i) all.push_back(atlas.Sprite("icon" + std::to_string(i)));
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) {
      const AtlasRegion &a = *all[i], &b = *all[j];
      EXPECT_TRUE(a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y)
          << i << " overlaps " << j;
    }
  const AtlasRegion& sheet = *atlas.Sprite("sheet");
  EXPECT_EQ(gTex.At(sheet.x + sheet.width, sheet.y), 0u) << "the padding beside a picture";
  EXPECT_EQ(gTex.At(gTex.width - 1, gTex.height - 1), 0u) << "the glyph room";
  // The white square for plain panels.
  const Vec2 w = atlas.whiteUv();
  EXPECT_EQ(gTex.At(int(w.x * float(gTex.width)), int(w.y * float(gTex.height))), 0xFFFFFFFFu);
  // The library gave its painted pixels back; a picture made as pixels keeps them.
  ASSERT_NE(Sprites().Get("icon3"), nullptr);
  EXPECT_EQ(paints, 42) << "painted again when asked for";
  Sprites().Get("plate");
  EXPECT_EQ(Sprites().Get("plate")->width, 40);
}

TEST_F(AtlasTest, GlyphsThatFillItGrowTheTextureWithEverySpriteRedrawn) {
  ASSERT_TRUE(atlas.Init());
  const long before = long(atlas.width()) * atlas.height();
  const unsigned generation = atlas.generation();
  const std::vector<AtlasRegion> glyphs = FillWithGlyphs();
  ASSERT_FALSE(glyphs.empty());
  EXPECT_GE(long(glyphs.size()) * 32 * 42, Atlas::kGlyphRoom * 3 / 4) << "the room kept for glyphs";
  EXPECT_EQ(gTex.At(glyphs[0].x, glyphs[0].y), 0x80FFFFFFu);
  atlas.Rebuild();
  EXPECT_GT(long(atlas.width()) * atlas.height(), before);
  EXPECT_GT(atlas.generation(), generation) << "glyph regions are gone";
  ExpectEverySprite();
  EXPECT_GE(FillWithGlyphs().size(), glyphs.size() * 5 / 4) << "more room than before";
  // Growing stops at the largest size; the texture is never larger.
  for (int i = 0; i < 20; ++i) {
    atlas.Rebuild();
    FillWithGlyphs();
  }
  EXPECT_EQ(atlas.width(), 2048);
  EXPECT_EQ(atlas.height(), 2048);
  ExpectEverySprite();
}

TEST_F(AtlasTest, AtTheLargestSizeGlyphsStartOverAroundTheSprites) {
  ASSERT_TRUE(atlas.Init());
  while (atlas.width() < 2048 || atlas.height() < 2048) {
    FillWithGlyphs();
    atlas.Rebuild();
  }
  std::vector<AtlasRegion> glyphs = FillWithGlyphs();
  ASSERT_FALSE(glyphs.empty());
  const AtlasRegion sheet = *atlas.Sprite("sheet");
  const int paintsBefore = paints, reallocations = gTex.reallocations;
  const unsigned generation = atlas.generation();
  atlas.Rebuild();
  EXPECT_GT(atlas.generation(), generation);
  EXPECT_EQ(paints, paintsBefore) << "the sprites stay in the texture: nothing is painted again";
  EXPECT_EQ(gTex.reallocations, reallocations);
  EXPECT_EQ(atlas.Sprite("sheet")->x, sheet.x);
  EXPECT_EQ(atlas.Sprite("sheet")->y, sheet.y);
  ExpectEverySprite();
  for (const AtlasRegion& g : glyphs) EXPECT_EQ(gTex.At(g.x, g.y), 0u) << "old glyphs are cleared";
  EXPECT_EQ(FillWithGlyphs().size(), glyphs.size()) << "all their room is free again";
}

TEST_F(AtlasTest, SpritesRegisteredLaterGoInAndAReplacedOneIsDrawnOver) {
  ASSERT_TRUE(atlas.Init());
  EXPECT_FALSE(atlas.SyncSprites()) << "nothing changed";
  AtlasRegion glyph;
  ASSERT_TRUE(atlas.Add(Bitmap(30, 40, 0x80FFFFFFu), glyph));
  const AtlasRegion icon5 = *atlas.Sprite("icon5");
  const unsigned generation = atlas.generation();
  const int paintsBefore = paints;
  Sprites().Register("late", Bitmap(64, 64, Colour(3)));
  Sprites().Register("icon5", Bitmap(128, 128, Colour(30)));  // same size: in place
  Sprites().Register("plate", Bitmap(50, 20, Colour(8)));     // another size: elsewhere
  EXPECT_TRUE(atlas.SyncSprites());
  EXPECT_GT(atlas.generation(), generation) << "glyphs start over; a cached picture of the sprites is stale";
  EXPECT_EQ(paints, paintsBefore) << "the sprites already there are not painted again";
  ExpectSprite("late", Colour(3));
  ExpectSprite("icon5", Colour(30));
  EXPECT_EQ(atlas.Sprite("icon5")->x, icon5.x);
  EXPECT_EQ(atlas.Sprite("icon5")->y, icon5.y);
  ExpectSprite("plate", Colour(8));
  ExpectSprite("sheet", Colour(99));
  ExpectSprite("icon6", Colour(6));
  EXPECT_FALSE(atlas.SyncSprites());
  // A sprite with no room left below the others: everything is packed again.
  Sprites().Register("poster", Bitmap(1000, 900, Colour(5)));
  EXPECT_TRUE(atlas.SyncSprites());
  ExpectSprite("poster", Colour(5));
  ExpectSprite("late", Colour(3));
  ExpectSprite("icon5", Colour(30));
  ExpectSprite("sheet", Colour(99));
  // One larger than the largest texture is said and left out; the rest still draw.
  Sprites().Register("huge", Bitmap(3000, 10, Colour(1)));
  EXPECT_TRUE(atlas.SyncSprites());
  EXPECT_EQ(atlas.Sprite("huge"), nullptr);
  EXPECT_TRUE(Log::Contains("sprite 'huge' does not fit in the UI atlas"));
  ExpectSprite("poster", Colour(5));
  ExpectSprite("icon0", Colour(0));
}

}  // namespace
}  // namespace sc::gl
