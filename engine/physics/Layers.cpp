/*
 * Translates between layer numbers and names by searching one small table, and builds layer masks
 * from names.
 */
#include "engine/physics/Layers.h"

namespace sc {
namespace {
struct NamedLayer {
  int layer;
  std::string_view name;
};
constexpr NamedLayer kNames[] = {
    {Layers::Default, "Default"},
    {Layers::TransparentFX, "TransparentFX"},
    {Layers::IgnoreRaycast, "Ignore Raycast"},
    {Layers::Water, "Water"},
    {Layers::UI, "UI"},
    {Layers::Player, "Player"},
    {Layers::Enemy, "Enemy"},
    {Layers::Ground, "Ground"},
};
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // The spelling without a space is accepted as well; LayerToName gives back "Ignore Raycast".
  if (name == "IgnoreRaycast") return IgnoreRaycast;
  for (const auto& n : kNames)
    if (n.name == name) return n.layer;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  for (const auto& n : kNames)
    if (n.layer == layer) return std::string(n.name);
  return {};
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  // An unknown name gives -1, which Mask turns into 0. "Water" and "UI" give 16 | 32 = 48.
  for (auto n : names) mask |= Mask(NameToLayer(n));
  return mask;
}

}  // namespace sc
