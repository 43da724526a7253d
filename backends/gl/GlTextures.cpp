#include "backends/gl/GlTextures.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Bitmaps.h"

namespace sc::gl {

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
  BindTexture(GL_TEXTURE_2D_ARRAY, tex_);
  PixelStorei(GL_UNPACK_ALIGNMENT, 4);
  TexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kSize, kSize, count, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
  TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
  GenerateMipmap(GL_TEXTURE_2D_ARRAY);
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
