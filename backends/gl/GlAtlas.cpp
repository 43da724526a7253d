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
// Rows cleared per upload when the atlas starts again.
constexpr int kClearRows = 64;
}  // namespace

bool Atlas::Init(int size) {
  size_ = size;
  packer_ = AtlasPacker(size, size, 2);
  GenTextures(1, &tex_);
  {
    BindForWrite bind(tex_);
    TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  Rebuild();
  return tex_ != 0;
}

void Atlas::Destroy() {
  if (tex_) DeleteTextures(1, &tex_);
  tex_ = 0;
}

void Atlas::Clear() {
  // Transparent everywhere, so filtering at a picture's edge blends with nothing.
  std::vector<uint32_t> rows(size_t(size_) * kClearRows, 0u);
  BindForWrite bind(tex_);
  for (int y = 0; y < size_; y += kClearRows)
    TexSubImage2D(GL_TEXTURE_2D, 0, 0, y, size_, std::min(kClearRows, size_ - y), GL_RGBA, GL_UNSIGNED_BYTE,
                  rows.data());
}

void Atlas::Blit(const Bitmap& b, int x, int y) {
  BindForWrite bind(tex_);
  TexSubImage2D(GL_TEXTURE_2D, 0, x, y, b.width, b.height, GL_RGBA, GL_UNSIGNED_BYTE, b.pixels.data());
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
  Clear();
  packer_.Reset();
  sprites_.clear();
  ++generation_;
  AtlasRegion white;
  Add(Bitmap(6, 6, 0xFFFFFFFFu), white);
  white_ = (white.uvMin + white.uvMax) * 0.5f;
  const BitmapLibrary& lib = Sprites();
  lib.PaintAll();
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

void Atlas::Bind(int unit) const {
  ActiveTexture(GL_TEXTURE0 + GLenum(unit));
  BindTexture(GL_TEXTURE_2D, tex_);
}

}  // namespace sc::gl
