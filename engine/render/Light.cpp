#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace sc {

Vec3 Light::direction() const { return transform().forward(); }

Light* Light::sun() {
  Light* best = nullptr;
  for (Light* l : Engine::FindObjectsOfType<Light>())
    if (l->isActiveAndEnabled() && (!best || l->intensity > best->intensity)) best = l;
  return best;
}

}  // namespace sc
