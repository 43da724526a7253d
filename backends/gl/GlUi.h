#pragma once
// Screen-space drawing: the floating 3D labels, then every canvas in the event
// system's draw order (back to front): panels and sprites with rounded corners,
// filled images, texts, buttons in their pressed and disabled looks, sliders and
// scroll bars, faded by canvas groups and clipped by scroll views.
#include <string>
#include <unordered_set>
#include <vector>

#include "backends/gl/GlAtlas.h"
#include "backends/gl/GlFont.h"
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
  void DrawCanvases();
  void End();
  // Queues a text (also used by the benchmark's overlay).
  void AddText(const std::string& text, const Rect& r, Color c, const TextStyle& style);
  void AddImage(const ImageDraw& d) { AppendImage(verts_, d); }
  int drawCalls() const { return drawCalls_; }
  void ResetStats() { drawCalls_ = 0; }

 private:
  void DrawGraphic(Graphic& g);
  void SetClip(const Rect* clip);
  void Flush();
  void Glyphs(const std::u32string& text, const Rect& r, Vec4 color, const TextStyle& st, Vec2 shift);

  Program prog_;
  GLuint vao_ = 0, vbo_ = 0;
  GLsizeiptr capacity_ = 0;
  FontCache* fonts_ = nullptr;
  Atlas* atlas_ = nullptr;
  std::vector<UiVertex> verts_;
  int width_ = 1, height_ = 1;
  bool clipOn_ = false;
  Rect clip_;
  int drawCalls_ = 0;
  std::unordered_set<std::string> warned_;
};

}  // namespace sc::gl
