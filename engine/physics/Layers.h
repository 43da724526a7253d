#pragma once
// Object layers used by the physics queries and the collision matrix. A layer is
// an index 0..31 on SceneObject; a layer mask is a bit set of them (1 << layer).
#include <initializer_list>
#include <string>
#include <string_view>

namespace sc {

struct Layers {
  static constexpr int Default = 0;
  static constexpr int TransparentFX = 1;
  static constexpr int IgnoreRaycast = 2;
  static constexpr int Water = 4;
  static constexpr int UI = 5;
  static constexpr int Player = 8;
  static constexpr int Enemy = 9;
  static constexpr int Ground = 10;

  static constexpr int AllLayers = ~0;
  // What a ray sees when the caller names no layers: everything but IgnoreRaycast.
  static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycast);

  // Bit of one layer; 0 for an index outside 0..31, so a bad layer matches nothing.
  static constexpr int Mask(int layer) {
    return (layer >= 0 && layer < 32) ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
  }
  static constexpr bool InMask(int layer, int mask) { return (Mask(layer) & mask) != 0; }

  // "Default", "Ignore Raycast", "UI", "Player", "Enemy", "Ground"...; -1 when unknown.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer.
  static std::string LayerToName(int layer);
  // Mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace sc
