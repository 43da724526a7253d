#pragma once
// Fonts through SDL2_ttf: one face per weight and pixel size in use, glyphs
// rendered once and kept in the UI atlas.
#include <map>
#include <string>
#include <unordered_map>

#include "backends/gl/GlAtlas.h"

struct _TTF_Font;

namespace sc::gl {

struct Glyph {
  float advance = 0;
  Vec2 offset{0, 0};  // bitmap top-left from the pen on the baseline, y up
  AtlasRegion region;
  bool hasBitmap = false;
};

struct FontFace {
  _TTF_Font* font = nullptr;
  int pixels = 0;
  float ascent = 0, lineSkip = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
  unsigned generation = 0;  // atlas generation the glyph regions belong to
};

class FontCache {
 public:
  // False (one log line) when a font file cannot be opened; texts then draw nothing.
  bool Init(const std::string& regularPath, const std::string& boldPath);
  void Shutdown();
  // The face nearest to `pixelSize` (sizes are rounded so few faces open).
  FontFace* Face(bool bold, float pixelSize);
  const Glyph& GlyphOf(FontFace& f, char32_t c, Atlas& atlas);
  static int RoundSize(float pixelSize);
  bool ok() const { return ok_; }

 private:
  std::string paths_[2];
  std::map<std::pair<bool, int>, FontFace> faces_;
  bool ok_ = false;
  bool ttfInit_ = false;
};

}  // namespace sc::gl
