/*
 * Holds the shared scene look; Reset overwrites it, so references stay valid.
 */
#include "engine/render/RenderSettings.h"

namespace sc {

RenderSettings& RenderSettings::Get() {
  static RenderSettings s;
  return s;
}

void RenderSettings::Reset() { Get() = RenderSettings{}; }

}  // namespace sc
