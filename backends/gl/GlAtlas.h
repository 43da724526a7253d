#pragma once
// The UI texture: every sprite of the sprite library and the glyphs the texts use,
// packed into one RGBA texture so a whole canvas draws in one call. Each picture
// goes to the GPU as it is added; no copy of the texture stays in memory, and the
// painted sprites' pixels are given back to the library's painters once uploaded
// (they are painted again only for a larger texture). The texture is as large as
// the sprites and some room for glyphs need (about 6 MB where a fixed 2048 x 2048
// took 16 MB). When the glyphs fill it, the atlas starts again: on a larger
// texture, up to `maxSize` on a side, while it may grow, else keeping the sprites
// where they are; texts add their glyphs anew. Sprites registered later go in
// below the sprites already there.
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/gl/GlApi.h"
#include "engine/core/Math.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Bitmaps.h"

namespace sc::gl {

struct AtlasRegion {
  Vec2 uvMin{0, 0}, uvMax{0, 0};  // uvMin is the picture's bottom-left
  int width = 0, height = 0;
  int x = 0, y = 0;     // top-left pixel in the texture
  bool opaque = false;  // every pixel fully opaque
};

class Atlas {
 public:
  // Glyph room a fresh atlas keeps below the sprites, in pixels: the menu's and a
  // level's texts at 100% in a 1280 x 720 window take about a quarter of it.
  static constexpr long kGlyphRoom = 192L * 1024L;
  bool Init(int maxSize = 2048);
  void Destroy();
  // Re-packs when the sprite library changed; true when the atlas was rebuilt
  // (glyph regions are then gone).
  bool SyncSprites();
  const AtlasRegion* Sprite(const std::string& name) const;
  // A region that is plain white (panels without a sprite).
  Vec2 whiteUv() const { return white_; }
  // Adds a picture (glyphs); false when full.
  bool Add(const Bitmap& b, AtlasRegion& out);
  // The glyphs no longer fit: drops every glyph and starts again from the sprites,
  // on a larger texture while it may grow; the caller forgets its glyph regions
  // (generation grows).
  void Rebuild();
  unsigned generation() const { return generation_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void Bind(int unit) const;

 private:
  struct SpriteSlot {
    AtlasRegion region;
    unsigned changedAt = 0;  // the library's ChangedAt of the pixels it holds
  };
  // Packs every sprite again on the smallest texture of at least `atLeastArea`
  // pixels that holds them and kGlyphRoom.
  void Repack(long atLeastArea);
  // Clears everything placed after the sprites and packs from there again.
  void DropGlyphs();
  // Clears the columns [x, x + w) from row y down.
  void ClearBelow(int x, int y, int w);
  void Blit(const Bitmap& b, int x, int y);
  int maxSize_ = 0, width_ = 0, height_ = 0;
  GLuint tex_ = 0;
  AtlasPacker packer_{1, 1};
  AtlasPacker spritesPacked_{1, 1};  // the packer as the sprites left it
  std::unordered_map<std::string, SpriteSlot> sprites_;
  Vec2 white_{0, 0};
  unsigned spriteVersion_ = ~0u;
  unsigned generation_ = 0;
};

}  // namespace sc::gl
