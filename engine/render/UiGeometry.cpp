/*
 * Turns images, mesh graphics and strings into plain data for a renderer: AppendImage and
 * AppendMesh push triangles onto the caller's list, while LayoutText returns pen positions for the
 * code points that DecodeUtf8 yields. Both appenders stamp the whole rectangle's half size,
 * clamped radius and centre offset on each vertex, so a partial shape still carries the full
 * outline. Screen y runs upwards throughout, and no state is kept between calls.
 */
#include "engine/render/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace sc {
namespace {
// Takes uv from the place within the whole rectangle, so a quarter-filled image shows a quarter of
// its sprite instead of squeezing it all in. It keeps a reference to the ImageDraw and must not
// outlive it.
struct VertexMaker {
  const ImageDraw& d;
  Vec2 center, half;
  float radius;
  Vec4 color;
  UiVertex operator()(Vec2 p) const {
    const Rect& r = d.rect;
    float u = r.width > 0 ? (p.x - r.x) / r.width : 0;
    float v = r.height > 0 ? (p.y - r.y) / r.height : 0;
    Vec2 uv(d.uvMin.x + (d.uvMax.x - d.uvMin.x) * u, d.uvMin.y + (d.uvMax.y - d.uvMin.y) * v);
    return {p, uv, color, p - center, half, radius, d.style};
  }
};

// Expects a at the bottom left and b at the top right; both triangles then wind counter-clockwise.
void Quad(std::vector<UiVertex>& out, const VertexMaker& V, Vec2 a, Vec2 b) {
  UiVertex v00 = V(a), v10 = V({b.x, a.y}), v11 = V(b), v01 = V({a.x, b.y});
  out.insert(out.end(), {v00, v10, v11, v00, v11, v01});
}

// Point on the square [-1, 1]^2 boundary in the direction of `angle` (degrees).
Vec2 SquarePoint(float angle) {
  Vec2 d(std::cos(angle * math::Deg2Rad), std::sin(angle * math::Deg2Rad));
  // The larger part of a unit vector is at least 0.707, so the division is never by zero: 30
  // degrees gives (0.866, 0.5) / 0.866 = (1, 0.577).
  float m = std::max(std::fabs(d.x), std::fabs(d.y));
  return d / m;
}
}  // namespace

void AppendMesh(std::vector<UiVertex>& out, const UiMesh& m, const Rect& rect, float scale, Color tint, Vec2 uv) {
  if (rect.width <= 0 || rect.height <= 0) return;
  const Vec2 c = rect.center(), half{rect.width * 0.5f, rect.height * 0.5f};
  const float radius = ClampRadius(m.cornerRadius * scale, rect);
  // Mesh units to screen pixels: one rotation and scale for every vertex.
  const float k = m.extent > 1e-6f ? half.x / m.extent : 0.0f;
  // The extent maps to half the rectangle's width: an extent of 50 in a rectangle 200 wide gives k
  // = 2.
  const float a = m.rotation * math::Deg2Rad, cs = std::cos(a) * k, sn = std::sin(a) * k;
  auto place = [&](Vec2 p) {
    const Vec2 q = p - m.origin;
    return Vec2(cs * q.x - sn * q.y, sn * q.x + cs * q.y);
  };
  // Both ends round down to whole triangles: 8 vertices are read as 6, and a first of 4 starts at
  // 3.
  const size_t n = m.vertices.size() - m.vertices.size() % 3;
  for (size_t i = m.first - m.first % 3; i < n; i += 3) {
    const Vec2 p0 = place(m.vertices[i].position), p1 = place(m.vertices[i + 1].position),
               p2 = place(m.vertices[i + 2].position);
    // All three corners must lie past the same side; a triangle with corners past different sides
    // may still cross the rectangle.
    if ((p0.x > half.x && p1.x > half.x && p2.x > half.x) || (p0.x < -half.x && p1.x < -half.x && p2.x < -half.x) ||
        (p0.y > half.y && p1.y > half.y && p2.y > half.y) || (p0.y < -half.y && p1.y < -half.y && p2.y < -half.y))
      continue;
    for (size_t j = 0; j < 3; ++j) {
      const Vec2 local = j == 0 ? p0 : j == 1 ? p1 : p2;
      const Color& vc = m.vertices[i + j].color;
      // local is measured from the rectangle's centre, so the rounded outline stays put while the
      // mesh turns inside it.
      out.push_back(
          {c + local, uv, {vc.r * tint.r, vc.g * tint.g, vc.b * tint.b, vc.a * tint.a}, local, half, radius, 0});
    }
  }
}

float ClampRadius(float radius, const Rect& r) {
  // A radius of 30 in a 100 by 40 rectangle becomes 20. The inner max keeps the bounds in order
  // for a negative size.
  return std::clamp(radius, 0.0f, std::max(0.0f, std::min(r.width, r.height) * 0.5f));
}

Rect FitAspect(const Rect& r, float aspect) {
  if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
  float w = r.width, h = r.height;
  // The side that is too long gives way: aspect 1 in 200 by 100 keeps the height, narrows to 100
  // and moves in by 50.
  if (w / h > aspect)
    w = h * aspect;
  else
    h = w / aspect;
  return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

void AppendImage(std::vector<UiVertex>& out, const ImageDraw& d) {
  const Rect& r = d.rect;
  if (r.width <= 0 || r.height <= 0) return;
  VertexMaker V{d,
                r.center(),
                {r.width * 0.5f, r.height * 0.5f},
                ClampRadius(d.radius, r),
                {d.color.r, d.color.g, d.color.b, d.color.a}};
  // std::clamp would let NaN through, so it is turned into an empty fill first.
  float fill = std::isnan(d.fillAmount) ? 0.0f : std::clamp(d.fillAmount, 0.0f, 1.0f);
  if (d.type != ImageType::Filled || fill >= 1.0f) {
    Quad(out, V, r.min(), r.max());
    return;
  }
  if (fill <= 0) return;
  switch (d.method) {
    case FillMethod::Horizontal: {
      float w = r.width * fill;
      if (d.origin == 1)
        Quad(out, V, {r.x + r.width - w, r.y}, r.max());
      else
        Quad(out, V, r.min(), {r.x + w, r.y + r.height});
      return;
    }
    case FillMethod::Vertical: {
      float h = r.height * fill;
      if (d.origin == 1)
        Quad(out, V, {r.x, r.y + r.height - h}, r.max());
      else
        Quad(out, V, r.min(), {r.x + r.width, r.y + h});
      return;
    }
    case FillMethod::Radial360: {
      static const float kStart[4] = {90, 0, 270, 180};  // top, right, bottom, left
      // An origin outside 0..3 is clamped to keep the table index in range.
      float a0 = kStart[std::clamp(d.origin, 0, 3)];
      float sweep = 360.0f * fill * (d.clockwise ? -1.0f : 1.0f);
      // The square's outline bends only at multiples of 45 degrees, so a fan
      // through those angles covers the filled part exactly.
      std::vector<float> angles{a0};
      float step = d.clockwise ? -45.0f : 45.0f;
      // The small nudge keeps a start on a multiple of 45 from being listed twice. A quarter
      // clockwise from the top gives 90, 45, 0: two triangles.
      float next = d.clockwise ? std::floor((a0 - 1e-3f) / 45.0f) * 45.0f : std::ceil((a0 + 1e-3f) / 45.0f) * 45.0f;
      float end = a0 + sweep;
      for (float a = next; d.clockwise ? a > end : a < end; a += step) angles.push_back(a);
      angles.push_back(end);
      Vec2 c = r.center(), h(r.width * 0.5f, r.height * 0.5f);
      for (size_t i = 0; i + 1 < angles.size(); ++i) {
        // Angles are taken on the square and then stretched to the rectangle, so 45 degrees meets
        // the corner whatever the aspect. Winding follows the sweep direction.
        Vec2 p0 = c + SquarePoint(angles[i]) * h, p1 = c + SquarePoint(angles[i + 1]) * h;
        out.insert(out.end(), {V(c), V(p0), V(p1)});
      }
      return;
    }
  }
}

float TrianglesArea(const std::vector<UiVertex>& v, size_t from) {
  float area = 0;
  for (size_t i = from; i + 2 < v.size(); i += 3) {
    Vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
    // The absolute value stops opposite windings from cancelling; overlapping triangles count
    // twice.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

SelectableLook LookOf(const Selectable& s) {
  SelectableLook look;
  // Disabled is tested before pressed, so it wins when both hold. The sprite pointer refers into s
  // and is good only while s lives and stays in place.
  if (!s.IsInteractable()) {
    look.tint = s.disabledColor;
    look.childAlpha = 0.5f;
    look.sprite = &s.disabledSprite;
  } else if (s.pressed()) {
    look.tint = s.pressedColor;
    look.scale = 0.95f;
    look.sprite = &s.pressedSprite;
  } else {
    look.tint = s.normalColor;
  }
  return look;
}

std::u32string DecodeUtf8(const std::string& s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or an
    // impossible lead.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + size_t(len) > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The shift leaves the lead byte's payload bits: C3 A9 keeps 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t cp = len == 1 ? c : c & (0x7F >> len);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + size_t(k)]);
      if ((cc >> 6) != 2) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only one byte is skipped, so a good character right after a broken start is still read.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += size_t(len);
  }
  return out;
}

TextBlock LayoutText(const std::u32string& text, const Rect& rect, TextAnchor align, float lineHeight, float ascent,
                     const MetricsFn& metrics, bool wrap) {
  auto width = [&](const std::u32string& s) {
    float w = 0;
    for (char32_t c : s) w += metrics(c).advance;
    return w;
  };
  const float maxW = std::max(1.0f, rect.width);
  std::vector<std::u32string> lines;
  auto pushWord = [&](std::u32string& line, std::u32string word) {
    if (!wrap) {
      line += line.empty() ? word : U" " + word;
      return;
    }
    std::u32string candidate = line.empty() ? word : line + U" " + word;
    if (width(candidate) <= maxW) {
      line = candidate;
      return;
    }
    if (!line.empty()) {
      lines.push_back(line);
      line.clear();
    }
    // A word wider than the whole line is broken where it has to be.
    while (!word.empty() && width(word) > maxW) {
      // At least one character is taken even when it is wider than the line; otherwise the loop
      // would never end.
      size_t n = 1;
      while (n < word.size() && width(word.substr(0, n + 1)) <= maxW) ++n;
      lines.push_back(word.substr(0, n));
      word = word.substr(n);
    }
    line = word;
  };
  size_t start = 0;
  // The <= lets an empty text give one empty line, and "a\n" give two.
  while (start <= text.size()) {
    size_t nl = text.find(U'\n', start);
    std::u32string para = text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
    std::u32string line;
    size_t p = 0;
    while (p <= para.size()) {
      size_t sp = para.find(U' ', p);
      std::u32string word = para.substr(p, sp == std::u32string::npos ? std::u32string::npos : sp - p);
      // Empty words are dropped, so runs of spaces collapse to one and those at a line's ends
      // vanish, with wrapping on or off.
      if (!word.empty()) pushWord(line, word);
      if (sp == std::u32string::npos) break;
      p = sp + 1;
    }
    lines.push_back(line);
    if (nl == std::u32string::npos) break;
    start = nl + 1;
  }

  TextBlock block;
  block.lines = static_cast<int>(lines.size());
  float blockH = lineHeight * float(lines.size());
  // The anchor's number is read as row * 3 + column, so 5 is the middle row, right column;
  // reordering TextAnchor would break this.
  int col = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
  float top = row == 0   ? rect.y + rect.height
              : row == 1 ? rect.y + rect.height * 0.5f + blockH * 0.5f
                         : rect.y + blockH;
  for (size_t i = 0; i < lines.size(); ++i) {
    float w = width(lines[i]);
    block.width = std::max(block.width, w);
    float x = col == 0 ? rect.x : col == 1 ? rect.x + (rect.width - w) * 0.5f : rect.x + rect.width - w;
    // With top 100, ascent 16 and line height 20, the baselines fall at 84, 64 and so on.
    float y = top - ascent - lineHeight * float(i);
    for (char32_t c : lines[i]) {
      block.glyphs.push_back({c, {x, y}});
      x += metrics(c).advance;
    }
  }
  return block;
}

}  // namespace sc
