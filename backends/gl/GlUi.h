#pragma once
// Screen-space drawing: the floating 3D labels, then every canvas in the event
// system's draw order (back to front): panels and sprites with rounded corners,
// filled images, texts, buttons in their pressed and disabled looks, sliders and
// scroll bars, faded by canvas groups and clipped by scroll views.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backends/gl/GlAtlas.h"
#include "backends/gl/GlFont.h"
#include "backends/gl/GlLetterbox.h"
#include "backends/gl/GlScene.h"
#include "backends/gl/GlShader.h"
#include "engine/render/UiGeometry.h"

namespace sc {
class Graphic;
class Camera;
}  // namespace sc

namespace sc::gl {

struct TextStyle {
  float pixelSize = 24;
  bool bold = true;
  TextAnchor align = TextAnchor::MiddleCenter;
  bool wrap = true;
  bool outline = false;
  bool shadow = true;
};

class UiRenderer {
 public:
  bool Init(bool gles, FontCache* fonts, Atlas* atlas);
  void Destroy();
  void Begin(int screenWidth, int screenHeight);
  void DrawLabels(const View& v, int cullingMask);
  // Gathers this frame's canvases; true when one of their images paints the
  // whole screen opaque, so the 3D view and everything drawn before it are
  // hidden and need not be drawn (a menu over its backdrop scene).
  bool PrepareCanvases(int screenWidth, int screenHeight);
  // Draws the canvases gathered by PrepareCanvases (from the covering image up).
  // The covering image and the plain screen-filling layers right over it (a
  // menu's pattern and its shade) are the backdrop: once they have looked the
  // same for two frames they are drawn into a picture of the screen, which is
  // then copied in while they stay so, instead of shading every pixel again.
  // A backdrop of one layer is drawn as it is (one quad over the screen costs
  // what the copy would), and the picture is let go as soon as no backdrop of
  // two layers shows: a level never carries the menu's 3.7 MB screen picture.
  void DrawCanvases();
  void End();
  // Queues a text (also used by the benchmark's overlay).
  void AddText(const std::string& text, const Rect& r, Color c, const TextStyle& style);
  void AddImage(const ImageDraw& d) { AppendImage(verts_, d); }
  int drawCalls() const { return drawCalls_; }
  void ResetStats() { drawCalls_ = 0; }

 private:
  // The pixel shaders, cheapest first. A software rasterizer pays for every
  // texture fetch and every step of the rounded-corner mask on every pixel, so a
  // batch uses the cheapest one that draws it the same: flat colour, atlas
  // picture (glyphs, square sprites), rounded plain panel, rounded sprite.
  enum class Shade { Flat, Textured, Shaped, ShapedTextured };
  static constexpr int kShades = 4;
  void UseShade(Shade s);  // a change ends the current batch

  void DrawGraphic(Graphic& g);
  bool FillsScreen(Graphic& g, int w, int h) const;
  bool CoversScreen(Graphic& g, int w, int h) const;
  // Copies the cached backdrop in (drawing it into the cache first when it was
  // stale); false when this frame's backdrop is to be drawn as it is.
  bool DrawBackdrop();
  void ReleaseBackdrop();
  void SetClip(const Rect* clip);
  void Flush();
  // The laid-out glyphs of a text, from the cache when the same text, rect and
  // style were drawn lately: a steady screen lays out and allocates nothing.
  const TextBlock* Layout(const std::string& text, const Rect& r, const TextStyle& st, FontFace& face, float scale);
  void Glyphs(const TextBlock& block, FontFace& face, float scale, Vec4 color, Vec2 shift);

  struct CachedText {
    std::string text;
    Rect rect;
    float pixelSize = 0;
    bool bold = false, wrap = false;
    TextAnchor align = TextAnchor::MiddleCenter;
    TextBlock block;
    uint64_t lastUsed = 0;
  };
  std::unordered_map<uint64_t, CachedText> textCache_;
  uint64_t frame_ = 0;

  Program progs_[kShades];
  Shade shade_ = Shade::Textured;
  GLuint vao_ = 0, vbo_ = 0;
  GLsizeiptr capacity_ = 0;
  FontCache* fonts_ = nullptr;
  Atlas* atlas_ = nullptr;
  std::vector<UiVertex> verts_;
  std::vector<Graphic*> drawList_;
  size_t drawFrom_ = 0;     // first graphic of drawList_ that can be seen
  size_t backdropEnd_ = 0;  // one past the backdrop's last graphic (drawFrom_: none)

  // What the cached backdrop picture shows, layer by layer.
  struct BackdropLayer {
    std::string sprite;
    Color color;
    Rect rect;
  };
  std::vector<BackdropLayer> backdrop_;
  int backdropWidth_ = 0, backdropHeight_ = 0;
  unsigned backdropAtlas_ = 0;    // the atlas generation its sprites were drawn from
  bool backdropDrawn_ = false;    // the picture holds backdrop_ (not just its key)
  bool backdropRefused_ = false;  // the driver gave no target for it
  Letterbox backdropTarget_{false};
  int width_ = 1, height_ = 1;
  bool clipOn_ = false;
  Rect clip_;
  int drawCalls_ = 0;
  std::unordered_set<std::string> warned_;
};

}  // namespace sc::gl
