#pragma once
// The sun: a directional light shining along its object's forward axis. With no
// enabled Light in the scene the renderer uses a default afternoon sun.
#include "engine/core/Component.h"
#include "engine/ui/Ui.h"

namespace sc {

class Light : public Component {
 public:
  Color color = Color::Hex(0xFFF1D6);
  float intensity = 1.0f;
  float shadowStrength = 0.45f;  // 0 no shadows, 1 black shadows

  // Direction the light travels in world space.
  Vec3 direction() const;
  // The enabled Light with the highest intensity, or null.
  static Light* sun();

  void OnEnable() override;
  void OnDisable() override;
  ~Light() override;
};

}  // namespace sc
