#pragma once
// The surface textures as one texture array (layer 0 plain white), mipmapped and
// repeating, so meshes with different textures share a shader and the texture is
// picked per batch by layer.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "backends/gl/GlApi.h"

namespace sc::gl {

class TextureArray {
 public:
  static constexpr int kSize = 128;
  bool Init();
  void Destroy();
  // Uploads again when the texture library changed.
  void Sync();
  // Layer of a texture id; unknown ids draw plain (and say so once).
  int Layer(const std::string& name);
  void Bind(int unit) const;

 private:
  GLuint tex_ = 0;
  unsigned version_ = ~0u;
  std::unordered_map<std::string, int> layers_;
  std::unordered_set<std::string> warned_;
};

}  // namespace sc::gl
