#pragma once
// Scrolls the texture of a water surface along x with the game clock.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace sc {

class WaterfallController : public Behaviour {
 public:
  float waterScrollSpeed = 0.3f;  // texture units per second

  void Start() override;
  void Update() override;

 private:
  Ref<MeshRenderer> rend;
};

}  // namespace sc
