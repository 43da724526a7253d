/*
 * Keeps the process-wide quality settings; Reset overwrites them, so references stay valid.
 */
#include "engine/render/RenderQuality.h"

namespace sc {

namespace {
RenderQuality gQuality;
}

RenderQuality& RenderQuality::Get() { return gQuality; }
void RenderQuality::Reset() { gQuality = RenderQuality{}; }

}  // namespace sc
