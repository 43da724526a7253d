#pragma once
// A surface look shared by renderers: a colour, an optional procedural texture
// (by id, see Bitmaps.h) and the texture offset that scrolls tank tracks and water.
// Several renderers may share one material (every track of a tank model), so moving
// its offset moves them all; a renderer's own colour and offset are applied on top.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Ui.h"

namespace sc {

struct Material {
  std::string name;
  Color color = colors::White;
  std::string texture;           // "" = plain; else a registered texture id ("tracks", "water"...)
  Vec2 textureScale{1, 1};       // texture repeats per mesh uv unit
  Vec2 mainTextureOffset{0, 0};  // in texture units; grows without bound, the texture wraps
  bool unlit = false;            // emissive surfaces (lamps, muzzle glow) ignore the sun
};
using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef MakeMaterial(std::string name, Color color, std::string texture = "") {
  auto m = std::make_shared<Material>();
  m->name = std::move(name);
  m->color = color;
  m->texture = std::move(texture);
  return m;
}

}  // namespace sc
