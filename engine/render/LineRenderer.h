#pragma once
// A strip through a list of points drawn as a flat ribbon that always turns its
// face to the camera (the free-roam guide line). Points are world positions unless
// `useWorldSpace` is off, then they are in the object's local space.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Ui.h"

namespace sc {

class LineRenderer : public Component {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.5f;  // metres
  float endWidth = 0.5f;
  Color startColor = colors::White;
  Color endColor = colors::White;
  // Chevron marks that run along the line at this speed (metres per second); 0 = plain.
  float arrowSpeed = 0;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Grows with copies of the last point (or the origin), shrinks from the end.
  void SetPositionCount(int n);
  // Out-of-range indexes are ignored (never written past the list).
  void SetPosition(int index, const Vec3& p);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
  void SetWidth(float w) { startWidth = endWidth = w; }
  void SetColor(Color c) { startColor = endColor = c; }
  // The point list in world space.
  std::vector<Vec3> WorldPoints() const;

  void OnEnable() override;
  void OnDisable() override;
  ~LineRenderer() override;
};

}  // namespace sc
