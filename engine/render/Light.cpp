/*
 * Keeps enabled lights in a registry and picks the strongest as the sun; the destructor also
 * removes the light, so no dangling pointer stays listed.
 */
#include "engine/render/Light.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderRegistry.h"

namespace sc {

Vec3 Light::direction() const { return transform().forward(); }

void Light::OnEnable() { RenderRegistry<Light>::Add(this); }
void Light::OnDisable() { RenderRegistry<Light>::Remove(this); }
Light::~Light() { RenderRegistry<Light>::Remove(this); }

Light* Light::sun() {
  Light* best = nullptr;
  // On equal intensity the earlier one stays.
  for (Light* l : RenderRegistry<Light>::All())
    if (l->isActiveAndEnabled() && (!best || l->intensity > best->intensity)) best = l;
  return best;
}

}  // namespace sc
