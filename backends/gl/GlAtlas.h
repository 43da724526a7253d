#pragma once
// The UI texture: every sprite of the sprite library and the glyphs the texts use,
// packed into one RGBA texture so a whole canvas draws in one call. Each picture
// goes to the GPU as it is added; no copy of the texture stays in memory (16 MB at
// 2048x2048). When glyphs no longer fit, the atlas starts again
// from the sprites and texts add their glyphs anew.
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
  bool opaque = false;  // every pixel fully opaque
};

class Atlas {
 public:
  bool Init(int size = 2048);
  void Destroy();
  // Re-packs when the sprite library changed; true when the atlas was rebuilt
  // (glyph regions are then gone).
  bool SyncSprites();
  const AtlasRegion* Sprite(const std::string& name) const;
  // A region that is plain white (panels without a sprite).
  Vec2 whiteUv() const { return white_; }
  // Adds a picture (glyphs); false when full.
  bool Add(const Bitmap& b, AtlasRegion& out);
  // Drops every glyph; the caller forgets its glyph regions (generation grows).
  void Rebuild();
  unsigned generation() const { return generation_; }
  void Bind(int unit) const;

 private:
  void Clear();
  void Blit(const Bitmap& b, int x, int y);
  int size_ = 0;
  GLuint tex_ = 0;
  AtlasPacker packer_{1, 1};
  std::unordered_map<std::string, AtlasRegion> sprites_;
  Vec2 white_{0, 0};
  unsigned spriteVersion_ = ~0u;
  unsigned generation_ = 0;
};

}  // namespace sc::gl
