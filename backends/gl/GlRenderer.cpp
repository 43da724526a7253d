#include "backends/gl/GlRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "backends/gl/GlAtlas.h"
#include "backends/gl/GlEffects.h"
#include "backends/gl/GlFont.h"
#include "backends/gl/GlScene.h"
#include "backends/gl/GlTextures.h"
#include "backends/gl/GlUi.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Screen.h"

namespace sc::gl {

bool IsSoftwareRasterizer(std::string_view rendererName) {
  for (std::string_view soft : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
    if (rendererName.find(soft) != std::string_view::npos) return true;
  return false;
}

Renderer::Renderer() = default;
Renderer::~Renderer() { Shutdown(); }

bool Renderer::Init(ProcLoader loader, const RendererOptions& o) {
  if (!Load(loader)) return false;
  const char* name = reinterpret_cast<const char*>(GetString(GL_RENDERER));
  Log::Info("renderer: {} ({})", name ? name : "?", reinterpret_cast<const char*>(GetString(GL_VERSION)));
  atlas_ = std::make_unique<Atlas>();
  fonts_ = std::make_unique<FontCache>();
  scene_ = std::make_unique<SceneRenderer>();
  effects_ = std::make_unique<EffectsRenderer>();
  ui_ = std::make_unique<UiRenderer>();
  textures_ = std::make_unique<TextureArray>();
  if (!atlas_->Init() || !textures_->Init() || !scene_->Init(o.gles) || !effects_->Init(o.gles) ||
      !ui_->Init(o.gles, fonts_.get(), atlas_.get())) {
    Log::Error("renderer: could not set up the shaders and textures");
    return false;
  }
  // Measured on a software rasterizer pinned to two cores: a hand-over every
  // eight batches takes about a tenth off the level's frame.
  software_ = IsSoftwareRasterizer(name ? name : "");
  if (software_) scene_->SetHandOverEvery(8);
  fonts_->Init(o.fontRegular, o.fontBold);  // without fonts the game runs, texts are missing
  ready_ = true;
  return true;
}

void Renderer::Shutdown() {
  if (!ready_) return;
  sceneTarget_.Destroy();
  ui_->Destroy();
  effects_->Destroy();
  scene_->Destroy();
  textures_->Destroy();
  atlas_->Destroy();
  fonts_->Shutdown();
  ready_ = false;
}

void Renderer::Clear(int w, int h) {
  Viewport(0, 0, w, h);
  ClearColor(0.1f, 0.11f, 0.08f, 1);
  gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::RenderFrame(int w, int h, bool hasDepth) {
  if (!ready_ || w <= 0 || h <= 0) return;
  stats_ = {};
  scene_->ResetStats();
  effects_->ResetStats();
  ui_->ResetStats();
  atlas_->SyncSprites();

  auto& cams = cameras_;
  cams.clear();
  for (Camera* c : RenderRegistry<Camera>::All())
    if (c->isActiveAndEnabled()) cams.push_back(c);
  // Stable insertion sort by depth: a handful of cameras, and std::stable_sort
  // would take a buffer from the heap every frame.
  for (size_t i = 1; i < cams.size(); ++i)
    for (size_t j = i; j > 0 && cams[j]->depth < cams[j - 1]->depth; --j) std::swap(cams[j], cams[j - 1]);

  Disable(GL_SCISSOR_TEST);
  Viewport(0, 0, w, h);
  DepthMask(GL_TRUE);
  // Nothing under the cameras (or no camera at all, a menu): a dark backdrop.
  ClearColor(0.12f, 0.13f, 0.09f, 1);

  View mainView;
  int mainMask = 0;
  Camera* main = Camera::main();
  // A full-screen opaque canvas image hides the 3D view: its cameras are skipped.
  const bool covered = ui_->PrepareCanvases(w, h);
  // A lower quality draws the cameras at fewer pixels and fades the distance out
  // sooner; the labels and the UI keep the full frame.
  const RenderQuality& rq = RenderQuality::Get();
  const float scale = std::clamp(rq.resolutionScale, 0.25f, 1.0f);
  const float farScale = std::clamp(rq.drawDistanceScale, 0.05f, 1.0f);
  GLint outerFbo = 0;
  bool scaled = false;
  if ((scale < 1 || !hasDepth) && !covered && !cams.empty()) {
    GetIntegerv(GL_FRAMEBUFFER_BINDING, &outerFbo);
    const ViewBox small{0, 0, std::max(1, int(float(w) * scale)), std::max(1, int(float(h) * scale))};
    scaled = sceneTarget_.Begin(small);
    if (scaled) Viewport(0, 0, small.width, small.height);
  }
  // The frame itself needs no clearing when every pixel of it is painted anyway:
  // by the covering image, or by the smaller picture stretched over it. (On a
  // software rasterizer a clear writes every colour and depth pixel.)
  if (!covered || scaled) gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const float px = scaled ? scale : 1.0f;
  for (Camera* c : cams) {
    if (covered) break;
    View v;
    v.x = int(c->rect.x * float(w));
    v.y = int(c->rect.y * float(h));
    v.width = std::max(1, int(c->rect.width * float(w)));
    v.height = std::max(1, int(c->rect.height * float(h)));
    v.view = c->viewMatrix();
    v.proj = c->projectionMatrix();
    if (farScale < 1) {
      v.farClip = std::max(c->nearClipPlane * 2, c->farClipPlane * farScale);
      v.proj = glm::perspectiveLH_NO(c->fieldOfView * math::Deg2Rad, c->aspect(), c->nearClipPlane, v.farClip);
    }
    v.viewProj = v.proj * v.view;
    v.position = c->transform().position();
    v.forward = c->transform().forward();
    v.right = c->transform().right();
    v.up = c->transform().up();
    v.fieldOfView = c->fieldOfView;
    v.simpleLighting = rq.simpleLighting;
    v.particleFillScreens = rq.particleFillScreens;
    // `v` keeps the frame's pixels for the labels; `d` is where it is drawn.
    View d = v;
    d.x = int(float(v.x) * px);
    d.y = int(float(v.y) * px);
    d.width = std::max(1, int(float(v.width) * px));
    d.height = std::max(1, int(float(v.height) * px));
    Viewport(d.x, d.y, d.width, d.height);
    Enable(GL_SCISSOR_TEST);
    Scissor(d.x, d.y, d.width, d.height);
    switch (c->clearFlags) {
      case CameraClearFlags::Skybox: {
        // The sky's ground colour: the sky pass shades only the part of the view
        // where the sky is more than that (SkyPolygon).
        const Color& g = RenderSettings::Get().groundColor;
        ClearColor(g.r, g.g, g.b, 1);
        gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      }
      case CameraClearFlags::SolidColor:
        ClearColor(c->backgroundColor.r, c->backgroundColor.g, c->backgroundColor.b, 1);
        gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClearFlags::Depth:
        gl::Clear(GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClearFlags::Nothing:
        break;
    }
    Disable(GL_SCISSOR_TEST);
    // Things under a pixel and a half across are not worth their triangles.
    SmallCulling small{d.position, d.forward, d.proj[1][1], float(d.height), 1.5f};
    // The surface textures are only uploaded (and painted) once a camera draws:
    // a menu without a 3D view never waits for them.
    textures_->Sync();
    scene_->UploadNewMeshes();
    queue_.Build(d.viewProj, c->cullingMask, RenderRegistry<MeshRenderer>::All(), small);
    scene_->DrawMeshes(d, queue_, *textures_, c->clearFlags == CameraClearFlags::Skybox);
    effects_->Draw(d, c->cullingMask);
    stats_.instances += queue_.instanceCount();
    stats_.culled += queue_.culled();
    ++stats_.cameras;
    if (c == main) {
      mainView = v;
      mainMask = c->cullingMask;
    }
  }

  if (scaled) {
    // On a software rasterizer the stretch shades every pixel of the window;
    // smoothing it costs about a third more again, which the lowest level saves.
    sceneTarget_.CopyTo(unsigned(outerFbo), ViewBox{0, 0, w, h}, rq.smoothUpscale && scale < 1);
    Viewport(0, 0, w, h);
    // The stretch is a whole window of pixels: a software rasterizer starts on
    // it while the interface below is still being laid out.
    if (software_) Flush();
  }
  ui_->Begin(w, h);
  if (!covered && main && main->isActiveAndEnabled()) ui_->DrawLabels(mainView, mainMask);
  ui_->DrawCanvases();
  if (!overlay_.empty()) {
    TextStyle st;
    st.pixelSize = 18;
    st.bold = false;
    st.align = TextAnchor::UpperLeft;
    st.wrap = false;
    st.outline = true;
    ui_->AddText(overlay_, Rect{10, float(h) - 40, float(w) - 20, 30}, Color{1, 0.95f, 0.6f, 1}, st);
  }
  ui_->End();
  stats_.drawCalls = scene_->drawCalls() + effects_->drawCalls() + ui_->drawCalls();
  stats_.particles = effects_->particlesDrawn();
  stats_.vertices = scene_->verticesDrawn();
}

bool Renderer::ReadPixels(int w, int h, std::vector<uint8_t>& out) {
  if (!ready_ || w <= 0 || h <= 0) return false;
  out.assign(size_t(w) * size_t(h) * 4, 0);
  PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl::ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  return GetError() == GL_NO_ERROR;
}

}  // namespace sc::gl
