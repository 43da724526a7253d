/*
 * Paints pictures on the CPU from shapes given as distance functions: negative inside, positive
 * outside, in a square from -1 to 1 with y up. The sdf functions make shapes and wrap them into
 * new ones, and Painter samples the result at each pixel centre and turns distance into soft-edged
 * coverage. Layers build up in call order in a floating-point buffer, and the bitmap receives them
 * only when Flush is called. Shade skips the shapes and computes each pixel from a function, for
 * which TileNoise supplies a repeating pattern.
 */
#include "content/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace sc::art {
namespace sdf {

Sdf Circle(Vec2 c, float r) {
  return [=](Vec2 p) { return glm::length(p - c) - r; };
}

Sdf Box(Vec2 c, Vec2 half, float radius) {
  return [=](Vec2 p) {
    // The half size includes the rounding: the core shrinks by the radius here and grows back at
    // the end. With half = (0.5, 0.3) and radius 0.1, the point (0.6, 0) gives q.x = 0.2 and a
    // distance of 0.1.
    Vec2 q = glm::abs(p - c) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

Sdf Segment(Vec2 a, Vec2 b, float r) {
  return [=](Vec2 p) {
    Vec2 pa = p - a, ba = b - a;
    // The lower bound avoids dividing by zero when both ends coincide; the shape is then a circle.
    float h = std::clamp(glm::dot(pa, ba) / std::max(1e-9f, glm::dot(ba, ba)), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - r;
  };
}

Sdf Polygon(std::vector<Vec2> v) {
  return [v = std::move(v)](Vec2 p) {
    // Reads the first point unconditionally, so the outline must not be empty.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      Vec2 e = v[j] - v[i], w = p - v[i];
      Vec2 b = w - e * std::clamp(glm::dot(w, e) / std::max(1e-9f, glm::dot(e, e)), 0.0f, 1.0f);
      d = std::min(d, glm::dot(b, b));
      // The sign flips at every edge that a horizontal ray from p crosses, so an odd number of
      // crossings means inside. This works for concave outlines such as Star's.
      bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

Sdf Ring(Vec2 c, float r, float t) {
  return [=](Vec2 p) { return std::fabs(glm::length(p - c) - r) - t; };
}

Sdf Arc(Vec2 c, float r, float t, float a0, float a1) {
  float r0 = a0 * math::Deg2Rad, r1 = a1 * math::Deg2Rad;
  Vec2 e0 = c + r * Vec2(std::cos(r0), std::sin(r0)), e1 = c + r * Vec2(std::cos(r1), std::sin(r1));
  return [=](Vec2 p) {
    Vec2 d = p - c;
    float a = std::atan2(d.y, d.x);
    float span = r1 - r0;
    // Angle past the start, brought into one turn; the added two turns keep fmod's input positive.
    // For an arc from 300 to 390 degrees, a point at 10 gives 430, then 70, which is within the
    // span of 90.
    float rel = std::fmod(a - r0 + 4 * math::Pi, 2 * math::Pi);
    if (rel <= span) return std::fabs(glm::length(d) - r) - t;
    // Beyond the span the nearest end point counts, which gives the arc round caps.
    return std::min(glm::length(p - e0), glm::length(p - e1)) - t;
  };
}

Sdf Star(Vec2 c, float ro, float ri, int n, float rot) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 2 * n; ++i) {
    // Tips and notches alternate every 180 / n degrees, 36 for five tips. A rot of 90 points the
    // first tip up.
    float a = (rot + 180.0f * float(i) / float(n)) * math::Deg2Rad;
    float r = i % 2 ? ri : ro;
    pts.push_back(c + r * Vec2(std::cos(a), std::sin(a)));
  }
  return Polygon(std::move(pts));
}

Sdf Union(Sdf a, Sdf b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}
Sdf Subtract(Sdf a, Sdf b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), -b(p)); };
}
Sdf Intersect(Sdf a, Sdf b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}
Sdf Offset(Sdf a, float by) {
  return [a = std::move(a), by](Vec2 p) { return a(p) - by; };
}
// Turns the sample point backwards, which makes the shape appear turned by +deg,
// counter-clockwise.
Sdf Rotate(Sdf a, Vec2 about, float deg) {
  float r = -deg * math::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
  return [a = std::move(a), about, cs, sn](Vec2 p) {
    Vec2 d = p - about;
    return a(about + Vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs));
  };
}
}  // namespace sdf

Painter::Painter(int w, int h) : bmp_(w, h), px_(size_t(w) * size_t(h), Vec4(1, 1, 1, 0)) {
  // The width of one pixel in unit coordinates, taken from the shorter side: 2 / 256 for a 256 x
  // 512 picture.
  pixel_ = 2.0f / float(std::max(1, std::min(w, h)));
}

Vec2 Painter::ToUnit(int x, int y) const {
  return {(float(x) + 0.5f) / float(bmp_.width) * 2 - 1, 1 - (float(y) + 0.5f) / float(bmp_.height) * 2};
}

void Painter::Blend(int x, int y, Color c, float cov) {
  float a = c.a * cov;
  if (a <= 0) return;
  Vec4& d = px_[size_t(y) * size_t(bmp_.width) + size_t(x)];
  // Alpha is stored unmultiplied, so the mixed colour is divided by the new alpha. Half alpha over
  // half alpha gives 0.75, with the new colour weighing two thirds.
  float outA = a + d.a * (1 - a);
  Vec3 src(c.r, c.g, c.b), dst(d);
  Vec3 rgb = outA > 0 ? (src * a + dst * d.a * (1 - a)) / outA : src;
  d = Vec4(rgb, outA);
}

void Painter::Fill(const Sdf& s, Color c) { FillGradient(s, c, c); }

void Painter::FillGradient(const Sdf& s, Color top, Color bottom) {
  for (int y = 0; y < bmp_.height; ++y) {
    // The gradient runs over the whole picture's height, not the shape's, so a small shape shows
    // only part of it.
    float t = (float(y) + 0.5f) / float(bmp_.height);
    Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
            top.a + (bottom.a - top.a) * t};
    for (int x = 0; x < bmp_.width; ++x) {
      // Coverage is 0.5 on the edge and fades from 1 to 0 over one pixel.
      float cov = std::clamp(0.5f - s(ToUnit(x, y)) / pixel_, 0.0f, 1.0f);
      if (cov > 0) Blend(x, y, c, cov);
    }
  }
}

void Painter::Cut(const Sdf& s) {
  for (int y = 0; y < bmp_.height; ++y)
    for (int x = 0; x < bmp_.width; ++x) {
      float cov = std::clamp(0.5f - s(ToUnit(x, y)) / pixel_, 0.0f, 1.0f);
      px_[size_t(y) * size_t(bmp_.width) + size_t(x)].a *= 1 - cov;
    }
}

void Painter::FillOutlined(const Sdf& s, Color fill, Color rim, float width) {
  Fill(sdf::Offset(s, width), rim);
  Fill(s, fill);
}

// Replaces pixels instead of blending. The coordinates run from 0 to 1 with y down, unlike the
// shapes'. On large pictures fn runs on several threads at once, so it must not change shared
// state.
void Painter::Shade(const std::function<Color(float, float)>& fn) {
  auto rows = [&](int from, int to) {
    for (int y = from; y < to; ++y)
      for (int x = 0; x < bmp_.width; ++x) {
        Color c = fn((float(x) + 0.5f) / float(bmp_.width), (float(y) + 0.5f) / float(bmp_.height));
        px_[size_t(y) * size_t(bmp_.width) + size_t(x)] = Vec4(c.r, c.g, c.b, c.a);
      }
  };
  // A large sheet (the 512x512 camouflage: about 50 ms alone, the longest picture
  // of the start) is shaded in bands side by side; each pixel is its own, so the
  // result is the same. Small ones stay on the caller's thread.
  constexpr int kBandPixels = 256 * 256;
  int bands = std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
  if (bmp_.width * bmp_.height < 2 * kBandPixels || bands < 2) {
    rows(0, bmp_.height);
    return;
  }
  std::vector<std::thread> pool;
  // Rounded up so no row is left over: 10 rows in 4 bands give 3, 3, 3 and 1, the clamps trimming
  // the last.
  int per = (bmp_.height + bands - 1) / bands;
  for (int b = 1; b < bands; ++b)
    pool.emplace_back(rows, std::min(b * per, bmp_.height), std::min((b + 1) * per, bmp_.height));
  rows(0, std::min(per, bmp_.height));
  // The threads use this frame's lambda and the pixel buffer, so they must finish before
  // returning.
  for (auto& t : pool) t.join();
}

void Painter::Flush() {
  for (size_t i = 0; i < px_.size(); ++i) bmp_.pixels[i] = Bitmap::Pack(px_[i].r, px_[i].g, px_[i].b, px_[i].a);
}

float TileNoise(float u, float v, int period, unsigned seed) {
  auto hash = [seed](int x, int y) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
  };
  // Lattice points wrap at the period (so the noise tiles); wrapped once per call
  // rather than per corner: the camouflage sheet asks for five per pixel.
  auto wrap = [period](int i) { return ((i % period) + period) % period; };
  float x = u * float(period), y = v * float(period);
  int xi = int(std::floor(x)), yi = int(std::floor(y));
  float fx = x - float(xi), fy = y - float(yi);
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  int x0 = wrap(xi), y0 = wrap(yi);
  // The neighbour past the last lattice point is point 0, which makes opposite edges match.
  int x1 = x0 + 1 == period ? 0 : x0 + 1, y1 = y0 + 1 == period ? 0 : y0 + 1;
  float a = hash(x0, y0), b = hash(x1, y0), c = hash(x0, y1), d = hash(x1, y1);
  return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}

}  // namespace sc::art
