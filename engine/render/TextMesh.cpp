/*
 * Turns a label's height in metres into screen pixels by perspective, and lists the label in
 * RenderRegistry while it is enabled.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderRegistry.h"

namespace sc {

float TextMesh::PixelSize(float distance, float fovDegrees, int screenHeight) const {
  float d = std::max(distance, 0.01f);
  float viewHeight = 2 * d * std::tan(fovDegrees * 0.5f * math::Deg2Rad);
  float px = characterSize / viewHeight * float(screenHeight);
  float lo = std::max(1.0f, minPixelSize);
  // The upper bound is raised to lo because std::clamp is undefined when its bounds cross.
  return std::clamp(px, lo, std::max(lo, maxPixelSize));
}

void TextMesh::OnEnable() { RenderRegistry<TextMesh>::Add(this); }
void TextMesh::OnDisable() { RenderRegistry<TextMesh>::Remove(this); }
TextMesh::~TextMesh() { RenderRegistry<TextMesh>::Remove(this); }

}  // namespace sc
