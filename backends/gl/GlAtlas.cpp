#include "backends/gl/GlAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace sc::gl {

namespace {
// Keeps the caller's 2D texture bound across an atlas write (glyphs arrive in the
// middle of drawing).
class BindForWrite {
 public:
  explicit BindForWrite(GLuint tex) {
    GetIntegerv(GL_TEXTURE_BINDING_2D, &previous_);
    BindTexture(GL_TEXTURE_2D, tex);
    PixelStorei(GL_UNPACK_ALIGNMENT, 4);
  }
  ~BindForWrite() { BindTexture(GL_TEXTURE_2D, GLuint(previous_)); }
  BindForWrite(const BindForWrite&) = delete;
  BindForWrite& operator=(const BindForWrite&) = delete;

 private:
  GLint previous_ = 0;
};
// Rows cleared per upload when glyphs are dropped.
constexpr int kClearRows = 64;
constexpr int kPadding = 2;

struct Picture {
  std::string name;  // empty for the white square
  const Bitmap* bitmap;
};
// Tallest first: the skyline then fills the columns beside a tall sheet with rows
// of icons.
void TallestFirst(std::vector<Picture>& pictures) {
  std::stable_sort(pictures.begin(), pictures.end(),
                   [](const Picture& a, const Picture& b) { return a.bitmap->height > b.bitmap->height; });
}
}  // namespace

bool Atlas::Init(int maxSize) {
  maxSize_ = std::max(maxSize, 1024);
  GenTextures(1, &tex_);
  {
    BindForWrite bind(tex_);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  Repack(0);
  return tex_ != 0;
}

void Atlas::Destroy() {
  if (tex_) DeleteTextures(1, &tex_);
  tex_ = 0;
  width_ = height_ = 0;
}

void Atlas::ClearBelow(int x, int y, int w) {
  // Transparent, so filtering at a picture's edge blends with nothing.
  x = std::clamp(x, 0, width_);
  w = std::min(w, width_ - x);
  if (w <= 0 || y >= height_) return;
  std::vector<uint32_t> rows(size_t(w) * kClearRows, 0u);
  BindForWrite bind(tex_);
  for (int r = std::max(y, 0); r < height_; r += kClearRows)
    TexSubImage2D(GL_TEXTURE_2D, 0, x, r, w, std::min(kClearRows, height_ - r), GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
}

void Atlas::Blit(const Bitmap& b, int x, int y) {
  BindForWrite bind(tex_);
  TexSubImage2D(GL_TEXTURE_2D, 0, x, y, b.width, b.height, GL_RGBA, GL_UNSIGNED_BYTE, b.pixels.data());
}

bool Atlas::Add(const Bitmap& b, AtlasRegion& out) {
  int x = 0, y = 0;
  if (b.empty() || !packer_.Place(b.width, b.height, x, y)) return false;
  Blit(b, x, y);
  const float w = float(width_), h = float(height_);
  out.width = b.width;
  out.height = b.height;
  out.x = x;
  out.y = y;
  out.opaque = std::all_of(b.pixels.begin(), b.pixels.end(), [](uint32_t p) { return (p >> 24) == 255u; });
  // Rows go top-down in memory and upward in texture space: the picture's
  // bottom row is at the larger t.
  out.uvMin = {float(x) / w, float(y + b.height) / h};
  out.uvMax = {float(x + b.width) / w, float(y) / h};
  return true;
}

void Atlas::Repack(long atLeastArea) {
  const BitmapLibrary& lib = Sprites();
  lib.PaintAll();  // what was never painted, or given back since
  const Bitmap white(6, 6, 0xFFFFFFFFu);
  std::vector<Picture> pictures{{"", &white}};
  for (std::string& name : lib.Names())
    if (const Bitmap* b = lib.Get(name)) pictures.push_back({std::move(name), b});
  TallestFirst(pictures);  // the size is chosen for this very order
  std::vector<AtlasSize> sizes;
  sizes.reserve(pictures.size());
  for (const Picture& p : pictures) sizes.push_back({p.bitmap->width, p.bitmap->height});
  AtlasSize size = ChooseAtlasSize(sizes, kPadding, kGlyphRoom, atLeastArea, maxSize_);
  if (size.area() == 0) size = {maxSize_, maxSize_};  // the largest; what does not fit is said below
  if (size.width != width_ || size.height != height_) {
    width_ = size.width;
    height_ = size.height;
    BindForWrite bind(tex_);
    TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  packer_ = AtlasPacker(width_, height_, kPadding);
  ClearBelow(0, 0, width_);
  sprites_.clear();
  ++generation_;
  for (const Picture& p : pictures) {
    SpriteSlot slot;
    if (!Add(*p.bitmap, slot.region)) {
      Log::Warning("sprite '{}' does not fit in the UI atlas", p.name);
    } else if (p.name.empty()) {
      white_ = (slot.region.uvMin + slot.region.uvMax) * 0.5f;
    } else {
      slot.changedAt = lib.ChangedAt(p.name);
      sprites_[p.name] = slot;
    }
  }
  spritesPacked_ = packer_;
  spriteVersion_ = lib.version();
  lib.DropPainted();
}

void Atlas::DropGlyphs() {
  for (const AtlasPacker::Span& s : spritesPacked_.skyline()) ClearBelow(s.x, s.y, s.width);
  packer_ = spritesPacked_;
}

void Atlas::Rebuild() {
  if (long(width_) * long(height_) < long(maxSize_) * long(maxSize_)) {
    // A quarter more room, with every sprite packed again (and painted again).
    Repack(long(width_) * long(height_) * 5 / 4 + 1);
    return;
  }
  DropGlyphs();  // at the largest size the sprites stay and the glyphs start over
  ++generation_;
}

bool Atlas::SyncSprites() {
  const BitmapLibrary& lib = Sprites();
  if (lib.version() == spriteVersion_) return false;
  // Only the new sprites are painted (by Get below): the others are in the texture.
  // Sprites gone from the library leave their place unused until the next repack.
  const std::vector<std::string> names = lib.Names();
  for (auto it = sprites_.begin(); it != sprites_.end();)
    it = std::find(names.begin(), names.end(), it->first) == names.end() ? sprites_.erase(it) : std::next(it);
  // The glyphs start over (their space may take the new sprites); a sprite
  // replaced by one of the same size is written over in place.
  DropGlyphs();
  std::vector<Picture> fresh;
  for (const std::string& name : names) {
    auto it = sprites_.find(name);
    const unsigned changedAt = lib.ChangedAt(name);
    if (it != sprites_.end() && it->second.changedAt == changedAt) continue;
    const Bitmap* b = lib.Get(name);
    if (!b) continue;
    if (it != sprites_.end() && it->second.region.width == b->width && it->second.region.height == b->height) {
      AtlasRegion& r = it->second.region;
      Blit(*b, r.x, r.y);
      r.opaque = std::all_of(b->pixels.begin(), b->pixels.end(), [](uint32_t p) { return (p >> 24) == 255u; });
      it->second.changedAt = changedAt;
      continue;
    }
    fresh.push_back({name, b});
  }
  TallestFirst(fresh);
  for (const Picture& p : fresh) {
    SpriteSlot slot;
    if (!Add(*p.bitmap, slot.region)) {
      // No room below the others: everything is packed again, on a larger texture.
      Repack(long(width_) * long(height_) + 1);
      return true;
    }
    slot.changedAt = lib.ChangedAt(p.name);
    sprites_[p.name] = slot;
  }
  spritesPacked_ = packer_;
  ++generation_;  // glyph regions are gone, and a cached picture may show a changed sprite
  spriteVersion_ = lib.version();
  lib.DropPainted();
  return true;
}

const AtlasRegion* Atlas::Sprite(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second.region;
}

void Atlas::Bind(int unit) const {
  ActiveTexture(GL_TEXTURE0 + GLenum(unit));
  BindTexture(GL_TEXTURE_2D, tex_);
}

}  // namespace sc::gl
