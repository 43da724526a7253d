#include "backends/gl/GlTextures.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Bitmaps.h"

namespace sc::gl {
namespace {
// The next mipmap level of `layers` square RGBA8 pictures of `size` pixels:
// each pixel the average of the 2x2 below it, channel by channel.
std::vector<uint32_t> HalfSize(const std::vector<uint32_t>& px, int size, int layers) {
  const int half = size / 2;
  std::vector<uint32_t> out(size_t(half) * size_t(half) * size_t(layers));
  for (int l = 0; l < layers; ++l) {
    const uint32_t* src = px.data() + size_t(size) * size_t(size) * size_t(l);
    uint32_t* dst = out.data() + size_t(half) * size_t(half) * size_t(l);
    for (int y = 0; y < half; ++y)
      for (int x = 0; x < half; ++x) {
        const uint32_t q[4] = {src[(2 * y) * size + 2 * x], src[(2 * y) * size + 2 * x + 1],
                               src[(2 * y + 1) * size + 2 * x], src[(2 * y + 1) * size + 2 * x + 1]};
        uint32_t p = 0;
        for (int c = 0; c < 32; c += 8) {
          uint32_t sum = 2;  // rounds to nearest
          for (uint32_t v : q) sum += (v >> c) & 0xFFu;
          p |= (sum / 4) << c;
        }
        dst[y * half + x] = p;
      }
  }
  return out;
}
}  // namespace

bool TextureArray::Init() {
  GenTextures(1, &tex_);
  Sync();
  return tex_ != 0;
}

void TextureArray::Destroy() {
  if (tex_) DeleteTextures(1, &tex_);
  tex_ = 0;
}

void TextureArray::Sync() {
  const BitmapLibrary& lib = Textures();
  if (lib.version() == version_) return;
  version_ = lib.version();
  lib.PaintAll();
  auto names = lib.Names();
  layers_.clear();
  int count = int(names.size()) + 1;
  std::vector<uint32_t> px(size_t(kSize) * kSize * size_t(count), 0xFFFFFFFFu);
  for (size_t i = 0; i < names.size(); ++i) {
    const Bitmap& b = *lib.Get(names[i]);
    uint32_t* dst = px.data() + size_t(kSize) * kSize * (i + 1);
    // Pictures of another size are resampled (nearest) to the layer size.
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) dst[y * kSize + x] = b.At(x * b.width / kSize, y * b.height / kSize);
    layers_[names[i]] = int(i) + 1;
  }
  lib.DropPainted();  // the layers hold them now; a change paints them again
  BindTexture(GL_TEXTURE_2D_ARRAY, tex_);
  PixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // The smaller levels are averaged here rather than by glGenerateMipmap: on a
  // software driver that call first compiles a blit pipeline, a tenth of a
  // second of the game's start for a few hundred kilobytes of pixels.
  int size = kSize;
  for (int level = 0;; ++level) {
    TexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, size, size, count, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    if (size == 1) break;
    px = HalfSize(px, size, count);
    size /= 2;
  }
  TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

int TextureArray::Layer(const std::string& name) {
  if (name.empty()) return 0;
  auto it = layers_.find(name);
  if (it != layers_.end()) return it->second;
  if (warned_.insert(name).second) Log::Warning("texture '{}' is not registered; drawn plain", name);
  return 0;
}

void TextureArray::Bind(int unit) const {
  ActiveTexture(GL_TEXTURE0 + GLenum(unit));
  BindTexture(GL_TEXTURE_2D_ARRAY, tex_);
}

}  // namespace sc::gl
