/*
 * Edits a ribbon's point list with checked indexes and hands it out in world space, converting
 * local points afresh on each call.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderRegistry.h"

namespace sc {

void LineRenderer::SetPositionCount(int n) {
  n = std::max(0, n);
  // Growing from 2 points to 4 repeats the second, so the new segments have no length until their
  // points are set.
  Vec3 fill = positions.empty() ? Vec3(0) : positions.back();
  positions.resize(static_cast<size_t>(n), fill);
}

void LineRenderer::SetPosition(int index, const Vec3& p) {
  if (index < 0 || index >= positionCount()) return;
  positions[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  // A bad index reads as the origin, which a caller cannot tell from a real point there.
  if (index < 0 || index >= positionCount()) return Vec3(0);
  return positions[static_cast<size_t>(index)];
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
  if (useWorldSpace) return positions;
  std::vector<Vec3> out;
  out.reserve(positions.size());
  for (auto& p : positions) out.push_back(transform().TransformPoint(p));
  return out;
}

void LineRenderer::OnEnable() { RenderRegistry<LineRenderer>::Add(this); }
void LineRenderer::OnDisable() { RenderRegistry<LineRenderer>::Remove(this); }
LineRenderer::~LineRenderer() { RenderRegistry<LineRenderer>::Remove(this); }

}  // namespace sc
