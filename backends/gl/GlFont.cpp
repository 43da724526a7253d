/*
 * Turns characters into cached atlas bitmaps with the metrics needed to place them. Init must
 * succeed before Face hands out anything; a caller then passes that face to GlyphOf for each
 * character. Faces live until Shutdown, while their glyphs last only as long as the atlas
 * generation they were packed in.
 */
#include "backends/gl/GlFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace sc::gl {

bool FontCache::Init(const std::string& regular, const std::string& bold) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error("fonts: SDL_ttf could not start: {}", TTF_GetError());
    return false;
  }
  // Set before the files are probed, so Shutdown still calls TTF_Quit when a font fails to open.
  ttfInit_ = true;
  paths_[0] = regular;
  paths_[1] = bold;
  for (const auto& p : paths_) {
    TTF_Font* probe = TTF_OpenFont(p.c_str(), 12);
    if (!probe) {
      Log::Error("fonts: cannot open {} ({}); texts are not drawn", p, TTF_GetError());
      return false;
    }
    TTF_CloseFont(probe);
  }
  ok_ = true;
  return true;
}

void FontCache::Shutdown() {
  for (auto& [k, f] : faces_)
    if (f.font) TTF_CloseFont(f.font);
  faces_.clear();
  if (ttfInit_) TTF_Quit();
  ttfInit_ = false;
  ok_ = false;
}

// Clamps to 4..256, then rounds more coarsely as sizes grow: 27 becomes 28, 49 becomes 48 and 51
// becomes 52. Nearby sizes thus share one face and one set of glyphs.
int FontCache::RoundSize(float px) {
  int p = int(std::lround(std::clamp(px, 4.0f, 256.0f)));
  if (p > 48)
    p = (p + 2) / 4 * 4;  // 4-pixel steps for big titles
  else if (p > 24)
    p = (p + 1) / 2 * 2;  // 2-pixel steps for headings
  return p;
}

FontFace* FontCache::Face(bool bold, float pixelSize) {
  if (!ok_) return nullptr;
  int px = RoundSize(pixelSize);
  auto key = std::make_pair(bold, px);
  auto it = faces_.find(key);
  // A face that failed to open stays in the map with a null font, so later requests return null
  // without trying the file again.
  if (it != faces_.end()) return it->second.font ? &it->second : nullptr;
  FontFace f;
  f.pixels = px;
  f.font = TTF_OpenFont(paths_[bold ? 1 : 0].c_str(), px);
  if (f.font) {
    TTF_SetFontHinting(f.font, TTF_HINTING_LIGHT);
    f.ascent = float(TTF_FontAscent(f.font));
    f.lineSkip = float(TTF_FontLineSkip(f.font));
  }
  auto& slot = faces_[key] = std::move(f);
  return slot.font ? &slot : nullptr;
}

// The returned reference points into the face's map and dies when that map is cleared, which a
// later call can do after an atlas rebuild.
const Glyph& FontCache::GlyphOf(FontFace& f, char32_t c, Atlas& atlas) {
  if (f.generation != atlas.generation()) {
    f.glyphs.clear();  // the atlas started over: regions are gone
    f.generation = atlas.generation();
  }
  auto it = f.glyphs.find(c);
  if (it != f.glyphs.end()) return it->second;
  Glyph g;
  Uint32 code = static_cast<Uint32>(c);
  // The substitute is still stored under the requested character, so the lookup for a missing
  // glyph happens once per generation.
  if (!TTF_GlyphIsProvided32(f.font, code)) code = '?';
  int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
  if (TTF_GlyphMetrics32(f.font, code, &minx, &maxx, &miny, &maxy, &adv) == 0) {
    g.advance = float(adv);
    SDL_Surface* s = c == U' ' ? nullptr : TTF_RenderGlyph32_Blended(f.font, code, SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (rgba) {
      // Crop to the inked pixels; place the ink where the metrics say it starts.
      const auto* px = static_cast<const uint32_t*>(rgba->pixels);
      // Pitch is converted from bytes to 32-bit pixels. The box starts inside out, so a surface
      // without ink fails the test below and gets no bitmap.
      int pitch = rgba->pitch / 4, x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
      for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
          if ((px[y * pitch + x] >> 24) > 0) {
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
          }
      // With an ascent of 15 and the first inked row at 4, the cropped bitmap's top lies 11 pixels
      // above the baseline.
      if (x1 >= x0 && y1 >= y0) {
        Bitmap b(x1 - x0 + 1, y1 - y0 + 1);
        for (int y = 0; y < b.height; ++y)
          for (int x = 0; x < b.width; ++x) {
            uint32_t a = px[(y + y0) * pitch + (x + x0)] >> 24;
            b.Set(x, y, 0x00FFFFFFu | (a << 24));
          }
        if (!atlas.Add(b, g.region)) {
          // Full: start the atlas again; this glyph goes in first.
          atlas.Rebuild();
          // The rebuild invalidates this face's earlier regions too; other faces notice the new
          // generation on their next call.
          f.glyphs.clear();
          f.generation = atlas.generation();
          atlas.Add(b, g.region);
        }
        // The rendered surface starts at the font's ascent line.
        g.offset = {float(minx), f.ascent - float(y0)};
        g.hasBitmap = true;
      }
    }
    if (rgba) SDL_FreeSurface(rgba);
    if (s) SDL_FreeSurface(s);
  }
  // Glyphs without a bitmap, such as spaces, are cached as well and keep their advance.
  return f.glyphs[c] = g;
}

}  // namespace sc::gl
