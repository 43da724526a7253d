#pragma once
// Geometry of the UI drawing, kept free of GL so it can be tested: the triangles
// of an image (simple, or filled horizontally, vertically or radially), the look
// of buttons (pressed, disabled), and text layout with alignment and wrapping.
//
// Every UI vertex carries its position relative to the centre of the rectangle
// it belongs to, the rectangle's half size and corner radius: the shader cuts the
// rounded corners per pixel with anti-aliased edges, so a partly filled image
// keeps the rounded outline of the whole one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiMesh.h"

namespace sc {

struct UiVertex {
  Vec2 position;  // screen pixels, origin bottom-left
  Vec2 uv;        // atlas coordinates
  Vec4 color;     // straight alpha
  Vec2 local;     // pixels from the rectangle's centre
  Vec2 halfSize;  // rectangle half size in pixels
  float radius;   // corner radius in pixels; < 0: no outline mask (glyphs)
  float style;    // 0 plain; > 0 panel shading (gradient and rim) strength
};

struct ImageDraw {
  Rect rect;                      // where on screen
  Vec2 uvMin{0, 0}, uvMax{1, 1};  // sprite area in the atlas (uvMin at the bottom-left)
  Color color = colors::White;
  float radius = 0;  // pixels
  float style = 0;
  ImageType type = ImageType::Simple;
  FillMethod method = FillMethod::Horizontal;
  // Horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 top, 1 right,
  // 2 bottom, 3 left (where the fill starts).
  int origin = 0;
  bool clockwise = true;
  float fillAmount = 1;  // clamped to 0..1
};

// Appends the triangles (three vertices each) of an image.
void AppendImage(std::vector<UiVertex>& out, const ImageDraw& d);
// Appends a mesh graphic's triangles (from its `first` vertex) placed into `rect`
// (screen pixels; `scale` screen pixels per reference pixel), tinted by `tint`,
// with the atlas's white texel `uv`. Triangles wholly beyond one side of the rect
// are left out: a map's far roads cost nothing to draw.
void AppendMesh(std::vector<UiVertex>& out, const UiMesh& m, const Rect& rect, float scale, Color tint, Vec2 uv);
// Area covered by the triangles appended (tests and sanity checks).
float TrianglesArea(const std::vector<UiVertex>& v, size_t from = 0);

// Rounded radius clamped to what fits in the rectangle.
float ClampRadius(float radius, const Rect& r);
// The rectangle of a sprite of `aspect` (w / h) fitted inside `r`, centred.
Rect FitAspect(const Rect& r, float aspect);

// How a button's graphic looks now.
struct SelectableLook {
  Color tint = colors::White;  // multiplies the graphic's colour
  float scale = 1;             // about the button's centre (pressed buttons sink)
  float childAlpha = 1;        // for labels and icons inside the button
  // The swapped sprite's name, the button's own (nullptr or "" = keep): read
  // for every button every frame, so never copied.
  const std::string* sprite = nullptr;
};
SelectableLook LookOf(const Selectable& s);

// Text layout. Metrics come from the font in use (pixels at the drawn size).
struct GlyphMetrics {
  float advance = 0;
  bool valid = false;
};
using MetricsFn = std::function<GlyphMetrics(char32_t)>;
struct PlacedGlyph {
  char32_t code;
  Vec2 pen;  // baseline start of the glyph, screen pixels
};
struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  int lines = 0;
  float width = 0;  // widest line
};
// Lays out `text` in `rect`: words wrap at the rect's width (a word longer than a
// line is broken), "\n" starts a new line, lines are `lineHeight` apart and the
// block is aligned as asked. `ascent` is the baseline's distance below a line top.
TextBlock LayoutText(const std::u32string& text, const Rect& rect, TextAnchor align, float lineHeight, float ascent,
                     const MetricsFn& metrics, bool wrap = true);
// UTF-8 to code points; a broken sequence becomes U+FFFD, never a crash.
std::u32string DecodeUtf8(const std::string& s);

}  // namespace sc
