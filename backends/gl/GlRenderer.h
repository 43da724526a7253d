#pragma once
// Draws a whole frame with OpenGL: every enabled camera in depth order (sky,
// meshes, lines, particles), the floating labels of the main camera, then the UI.
// Needs a current GL 3.3 core or GLES 3.0 context; the window creates it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backends/gl/GlApi.h"
#include "backends/gl/GlLetterbox.h"
#include "engine/render/RenderQueue.h"

namespace sc {
class Camera;
}

namespace sc::gl {

class Atlas;
class FontCache;
class SceneRenderer;
class EffectsRenderer;
class UiRenderer;

struct FrameStats {
  int drawCalls = 0;
  int instances = 0;
  long vertices = 0;  // mesh vertices shaded (per copy)
  int culled = 0;
  int particles = 0;
  int cameras = 0;
};

struct RendererOptions {
  bool gles = false;
  std::string fontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string fontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// A driver that draws on the CPU (Mesa's llvmpipe and softpipe, SwiftShader),
// by its GL_RENDERER name.
bool IsSoftwareRasterizer(std::string_view rendererName);

class Renderer {
 public:
  Renderer();
  ~Renderer();
  // Loads GL, builds the shaders, atlases and fonts; false with a log line.
  bool Init(ProcLoader loader, const RendererOptions& options);
  void Shutdown();
  // Draws the frame into the current framebuffer of `width` x `height` pixels.
  // Below full resolution (RenderQuality) the cameras draw into a smaller target
  // that is then stretched over the frame; the UI is always drawn at full size.
  // A framebuffer without depth (`hasDepth` false) has the cameras always drawn
  // into the target, at full size when the quality asks for it.
  void RenderFrame(int width, int height, bool hasDepth = true);
  // Only clears (the benchmark's bare frame).
  void Clear(int width, int height);
  // Reads the framebuffer: RGBA rows bottom to top.
  bool ReadPixels(int width, int height, std::vector<uint8_t>& out);
  const FrameStats& stats() const { return stats_; }
  bool software() const { return software_; }  // the driver draws on the CPU
  // A line of text drawn over everything at the top left (the frame-time
  // overlay); empty draws nothing.
  void SetOverlay(std::string text) { overlay_ = std::move(text); }
  UiRenderer& ui() { return *ui_; }

 private:
  std::unique_ptr<Atlas> atlas_;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<EffectsRenderer> effects_;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<class TextureArray> textures_;
  RenderQueue queue_;
  FrameStats stats_;
  std::string overlay_;
  std::vector<Camera*> cameras_;  // kept between frames
  bool software_ = false;         // the driver draws on the CPU (IsSoftwareRasterizer)
  Letterbox sceneTarget_;         // the cameras' picture below full resolution, or in a frame without depth
  bool ready_ = false;
};

}  // namespace sc::gl
