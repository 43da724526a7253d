#include "backends/gl/GlAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace sc::gl {

bool Atlas::Init(int size) {
  size_ = size;
  pixels_.assign(size_t(size) * size_t(size), 0);
  packer_ = AtlasPacker(size, size, 2);
  GenTextures(1, &tex_);
  BindTexture(GL_TEXTURE_2D, tex_);
  TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  Rebuild();
  return tex_ != 0;
}

void Atlas::Destroy() {
  if (tex_) DeleteTextures(1, &tex_);
  tex_ = 0;
}

void Atlas::Blit(const Bitmap& b, int x, int y) {
  for (int row = 0; row < b.height; ++row)
    std::copy_n(b.pixels.begin() + ptrdiff_t(row) * b.width, b.width, pixels_.begin() + ptrdiff_t(y + row) * size_ + x);
  dirtyMin_ = std::min(dirtyMin_, y);
  dirtyMax_ = std::max(dirtyMax_, y + b.height);
}

bool Atlas::Add(const Bitmap& b, AtlasRegion& out) {
  int x = 0, y = 0;
  if (!packer_.Place(b.width, b.height, x, y)) return false;
  Blit(b, x, y);
  float s = float(size_);
  out.width = b.width;
  out.height = b.height;
  out.opaque = std::all_of(b.pixels.begin(), b.pixels.end(), [](uint32_t p) { return (p >> 24) == 255u; });
  // Rows go top-down in memory and upward in texture space: the picture's
  // bottom row is at the larger t.
  out.uvMin = {float(x) / s, float(y + b.height) / s};
  out.uvMax = {float(x + b.width) / s, float(y) / s};
  return true;
}

void Atlas::Rebuild() {
  std::fill(pixels_.begin(), pixels_.end(), 0u);
  packer_.Reset();
  sprites_.clear();
  dirtyMin_ = 0;
  dirtyMax_ = size_;
  ++generation_;
  AtlasRegion white;
  Add(Bitmap(6, 6, 0xFFFFFFFFu), white);
  white_ = (white.uvMin + white.uvMax) * 0.5f;
  const BitmapLibrary& lib = Sprites();
  for (const std::string& name : lib.Names()) {
    AtlasRegion r;
    if (Add(*lib.Get(name), r))
      sprites_[name] = r;
    else
      Log::Warning("sprite '{}' does not fit in the UI atlas", name);
  }
  spriteVersion_ = lib.version();
}

bool Atlas::SyncSprites() {
  if (Sprites().version() == spriteVersion_) return false;
  Rebuild();
  return true;
}

const AtlasRegion* Atlas::Sprite(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

void Atlas::Upload() {
  if (dirtyMax_ <= dirtyMin_) return;
  BindTexture(GL_TEXTURE_2D, tex_);
  PixelStorei(GL_UNPACK_ALIGNMENT, 4);
  TexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyMin_, size_, dirtyMax_ - dirtyMin_, GL_RGBA, GL_UNSIGNED_BYTE,
                pixels_.data() + ptrdiff_t(dirtyMin_) * size_);
  dirtyMin_ = size_;
  dirtyMax_ = 0;
}

void Atlas::Bind(int unit) const {
  ActiveTexture(GL_TEXTURE0 + GLenum(unit));
  BindTexture(GL_TEXTURE_2D, tex_);
}

}  // namespace sc::gl
