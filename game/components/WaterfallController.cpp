#include "game/components/WaterfallController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace sc {

void WaterfallController::Start() { rend = GetComponent<MeshRenderer>(); }

void WaterfallController::Update() {
  // The offset grows without bound; the texture wraps. The renderer's own
  // material, so other water sharing the look keeps its place.
  if (rend) rend->material().mainTextureOffset = {Time::time() * waterScrollSpeed, 0};
}

}  // namespace sc
