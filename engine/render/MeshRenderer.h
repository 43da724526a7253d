#pragma once
// Draws a mesh with the object's world pose. The final colour is vertex colour x
// material colour x `color`; the texture (material's, else `texture`) is sampled at
// uv x scale + material offset + `textureOffset`, so tracks and water scroll.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/render/Material.h"

namespace sc {

class MeshRenderer : public Component {
 public:
  MeshRef mesh;
  Color color = colors::White;
  // Shared look (may be null). Renderers of one model share it so one offset
  // scrolls them all.
  MaterialRef sharedMaterial;
  std::string texture;  // used when the material names none
  Vec2 textureOffset{0, 0};
  bool castShadow = true;
  // Layer mask test against the camera's culling mask uses the object's layer.

  // The renderer's own material: on first use a copy of the shared one (or a new
  // one from `color`/`texture`), which then replaces it for this renderer only.
  Material& material();

  // Bounding sphere in world space (centre, radius), for culling and tests.
  Vec4 WorldBounds() const;

  void OnEnable() override;
  void OnDisable() override;
  ~MeshRenderer() override;

 private:
  bool ownsMaterial_ = false;
};

}  // namespace sc
