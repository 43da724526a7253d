#pragma once
// A tiny vector painter for the procedural sprites and textures: shapes given as
// signed distance functions are filled with anti-aliased edges. Coordinates run
// -1..1 across the picture with y up (the picture's top row is y = 1).
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmaps.h"
#include "engine/ui/Ui.h"

namespace sc::art {

using Sdf = std::function<float(Vec2)>;

namespace sdf {
Sdf Circle(Vec2 c, float r);
Sdf Box(Vec2 c, Vec2 half, float radius = 0);
Sdf Segment(Vec2 a, Vec2 b, float r);
// Convex or concave simple polygon (points in order).
Sdf Polygon(std::vector<Vec2> pts);
Sdf Ring(Vec2 c, float r, float halfThickness);
// Ring part from angle a0 to a1 (degrees, counter-clockwise from +x).
Sdf Arc(Vec2 c, float r, float halfThickness, float a0, float a1);
Sdf Star(Vec2 c, float rOuter, float rInner, int points, float rotationDeg = 90);
Sdf Union(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
Sdf Intersect(Sdf a, Sdf b);
Sdf Offset(Sdf a, float by);  // grow (>0) or shrink a shape
Sdf Rotate(Sdf a, Vec2 about, float degrees);
}  // namespace sdf

class Painter {
 public:
  Painter(int width, int height);
  // Paints the shape over what is there.
  void Fill(const Sdf& shape, Color c);
  // Paints the shape with a vertical gradient from `top` to `bottom` colour.
  void FillGradient(const Sdf& shape, Color top, Color bottom);
  // Makes the shape transparent again.
  void Cut(const Sdf& shape);
  // Fill plus a darker rim of `width` (in picture units) around it.
  void FillOutlined(const Sdf& shape, Color fill, Color rim, float width);
  // Per-pixel painter for textures: `fn(u, v)` with u, v in 0..1 (v down). A large
  // sheet calls `fn` from several threads at once: it must not change shared state.
  void Shade(const std::function<Color(float u, float v)>& fn);
  const Bitmap& bitmap() {
    Flush();
    return bmp_;
  }
  Bitmap Take() {
    Flush();
    return std::move(bmp_);
  }

 private:
  void Blend(int x, int y, Color c, float coverage);
  Vec2 ToUnit(int x, int y) const;
  Bitmap bmp_;
  std::vector<Vec4> px_;  // working colour, straight alpha
  float pixel_;           // size of a pixel in picture units
  void Flush();
};

// Periodic value noise (wraps every `period` cells), 0..1.
float TileNoise(float u, float v, int period, unsigned seed);

}  // namespace sc::art
