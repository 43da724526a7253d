// The game in a window: SDL2 for the window, input and sound, OpenGL for the
// picture. Resizable, F11 toggles full screen, vsync when the driver has it.
// Losing focus (or going to the background on a phone) pauses the game's sound
// and tells the components; coming back resumes both.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "app/FrontEnd.h"
#include "backends/gl/GlLetterbox.h"
#include "backends/gl/GlRenderer.h"
#include "backends/gl/PngWriter.h"
#include "backends/sdl/SdlAudioDevice.h"
#include "backends/sdl/SdlInput.h"
#include "backends/sdl/SystemCalls.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Bitmaps.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/ResolutionGovernor.h"
#include "engine/ui/Screen.h"
#include "game/core/QualitySettings.h"

namespace sc::app {
namespace {

#ifdef SC_FONT_PATH
const char* kBoldFont = SC_FONT_PATH;
#else
const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
#endif

// The regular face sits beside the bold one ("DejaVuSans-Bold.ttf" -> "DejaVuSans.ttf").
std::string RegularFont(std::string bold) {
  auto at = bold.find("-Bold");
  if (at != std::string::npos) bold.erase(at, 5);
  return bold;
}

class WindowFrontEnd : public FrontEnd {
 public:
  explicit WindowFrontEnd(const Options& o) : opts_(o) {}
  ~WindowFrontEnd() override { Close(); }

  bool Open() override {
    // The sprites registered so far (the menu's) are painted beside SDL's and
    // the display's start, which mostly wait on the display; the renderer's
    // atlas needs them, so the painter is joined before it starts (and on any
    // way out of here).
    std::jthread painter([] { Sprites().PaintAll(); });
    SystemCalls guard;
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
      Log::Error("window: SDL could not start: {}", SDL_GetError());
      return false;
    }
    sdlUp_ = true;
    SDL_InitSubSystem(SDL_INIT_SENSOR);  // phones have one; a desktop just has none
    // The sound device opens on its own thread while the window comes up.
    audio_.Open();
#ifdef __ANDROID__
    gles_ = true;
#else
    // SC_GLES=1 asks for the phones' OpenGL ES 3.0 context on the desktop too,
    // to check the shaders against that dialect.
    const char* es = std::getenv("SC_GLES");
    gles_ = es && *es == '1';
#endif
    if (gles_) {
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The window's own depth buffer serves only a 3D view drawn straight into
    // it, which only the high level does (the others draw the 3D into a smaller
    // picture with its own depth, and so does a portrait window): a window
    // opened at another level goes without, a whole window of memory saved, and
    // draws even the high level through a picture of its own size. The first
    // run times its first frames at the high level, so it keeps one.
    const bool wantDepth = !QualitySettings::chosen() || QualitySettings::quality() == Quality::High;
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, wantDepth ? 24 : 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (opts_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Steel Convoy", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opts_.width,
                               opts_.height, flags);
    if (!window_) {
      Log::Error("window: cannot open a {}x{} window: {}", opts_.width, opts_.height, SDL_GetError());
      return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
      Log::Error("window: no OpenGL 3.3 context: {}", SDL_GetError());
      return false;
    }
    if (SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
    int depthBits = 0;
    windowDepth_ = SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depthBits) == 0 && depthBits > 0;
    painter.join();
    gl::RendererOptions ro;
    ro.gles = gles_;
    ro.fontBold = kBoldFont;
    ro.fontRegular = RegularFont(kBoldFont);
    if (!renderer_.Init(reinterpret_cast<gl::ProcLoader>(SDL_GL_GetProcAddress), ro)) return false;
    // A software rasterizer presents without waiting for a refresh, and so does
    // a swap without vsync: their frames are late from the first moment past
    // the target.
    governor_.SetSwapWaits(!renderer_.software() && SDL_GL_GetSwapInterval() != 0);
    UpdateSize();
    input_.Open();
    Application::SetOpenUrlHandler([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    last_ = SDL_GetPerformanceCounter();
    return true;
  }

  bool Pump() override {
    SystemCalls guard;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          return false;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) UpdateSize();
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetPaused(true);
          if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetPaused(false);
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          SetPaused(true);
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          SetPaused(false);
          break;
        case SDL_KEYDOWN:
          if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
          input_.Handle(e, Screen::width(), Screen::height(), pixelScale_);
          break;
        default:
          input_.Handle(IntoView(e), Screen::width(), Screen::height(), pixelScale_);
          break;
      }
    }
    if (Screen::keepAwake() != awake_) {
      awake_ = Screen::keepAwake();
      awake_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    return true;
  }

  float NextFrameDelta() override {
    ApplyQuality();  // before the frame's update: particles emit at its level
    // The player's frame cap (sixty unless chosen): also what keeps a display
    // without vsync (a virtual one) from spinning a core for nothing. With no cap
    // the driver's vsync, when it has one, is the only limit.
    Uint64 now = SDL_GetPerformanceCounter();
    double freq = double(SDL_GetPerformanceFrequency());
    double dt = double(now - last_) / freq;
    const double wait = QualitySettings::FrameCapWait(dt, QualitySettings::frameCap());
    if (wait > 0) {
      SDL_Delay(Uint32(wait * 1000.0));
      now = SDL_GetPerformanceCounter();
      dt = double(now - last_) / freq;
    }
    last_ = now;
    float d = float(std::clamp(dt, 0.001, 0.1));
    input_.Tick(d);
    return d;
  }

  void Audio(float dt) override { audio_.Submit(dt); }

  void Render() override {
    // F3 (a real key or a script's) shows or hides the frame-time overlay.
    if (Input::GetKeyDown("F3")) ToggleOverlay();
    SystemCalls guard;
    DrawFrame();
    // While the first frames are timed for the quality pick, the picture is
    // finished before the swap, so the swap's time is only the wait for the
    // display (vsync), which is not the machine's work and is taken off.
    const bool timing = !qualityTimer_.done() && !QualitySettings::chosen();
    if (timing) gl::Finish();
    const Uint64 swapStart = SDL_GetPerformanceCounter();
    SDL_GL_SwapWindow(window_);
    swapMs_ =
        timing ? double(SDL_GetPerformanceCounter() - swapStart) * 1000.0 / double(SDL_GetPerformanceFrequency()) : 0.0;
  }

  bool SaveScreenshot(const std::string& path) override {
    // Draw the last frame again into the back buffer and read it before any swap.
    SystemCalls guard;
    DrawFrame();
    std::vector<uint8_t> px;
    if (!renderer_.ReadPixels(width_, height_, px)) {
      Log::Error("screenshot {}: could not read the picture back", path);
      return false;
    }
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // the window is opaque
    if (!gl::WritePng(path, width_, height_, px, true)) return false;
    Log::Info("screenshot saved: {} ({}x{})", path, width_, height_);
    return true;
  }

  bool hasWindow() const override { return window_ != nullptr; }
  int drawCalls() const override { return renderer_.stats().drawCalls; }

  void FrameMeasured(double cpuMs) override {
    TimeForQuality(cpuMs);
    GovernResolution(cpuMs);
    if (!overlay_) return;
    // Figures over the last half second, refreshed as often: readable, and the
    // text changes too rarely to cost anything.
    overlaySum_ += cpuMs;
    overlayMax_ = std::max(overlayMax_, cpuMs);
    if (++overlayFrames_ < 30) return;
    double now = double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
    double fps = overlayStart_ > 0 ? overlayFrames_ / (now - overlayStart_) : 0;
    char line[160];
    std::snprintf(line, sizeof line, "frame %.2f ms avg  %.2f ms max  %.0f fps  %d draw calls  3D at %.0f%%",
                  overlaySum_ / overlayFrames_, overlayMax_, fps, renderer_.stats().drawCalls,
                  double(RenderQuality::Get().resolutionScale) * 100.0);
    renderer_.SetOverlay(line);
    overlayStart_ = now;
    overlaySum_ = overlayMax_ = 0;
    overlayFrames_ = 0;
  }

  void Close() override {
    if (!sdlUp_) return;
    SystemCalls guard;
    input_.Close();
    audio_.Close();
    letterbox_.Destroy();
    renderer_.Shutdown();
    RenderQuality::Reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    Application::SetOpenUrlHandler(nullptr);
    SDL_Quit();
    sdlUp_ = false;
  }

 private:
  void UpdateSize() {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    width_ = std::max(1, width_);
    height_ = std::max(1, height_);
    pixelScale_ = {ww > 0 ? float(width_) / float(ww) : 1.0f, wh > 0 ? float(height_) / float(wh) : 1.0f};
    // The game sees only its view: the window, or the landscape strip of a
    // portrait window.
    view_ = gl::LetterboxFor(width_, height_);
    Screen::SetSize(view_.width, view_.height);
  }

  // The first run (no quality stored, or a damaged one): the first frames that
  // draw the 3D view are timed at high and the level they afford is stored. A
  // frame's time is its update and its finished picture, without the pacing and
  // vsync waits.
  void TimeForQuality(double cpuMs) {
    if (qualityTimer_.done() || QualitySettings::chosen()) return;
    if (!qualityTimer_.Add(std::max(0.0, cpuMs - swapMs_), renderer_.stats().cameras > 0)) return;
    const Quality q = qualityTimer_.pick();
    QualitySettings::SetQuality(q);
    Log::Info("quality: {} chosen from the first frames", QualitySettings::Name(q));
  }

  // The levels that draw the 3D picture smaller than the view let it shrink
  // further while frames run late (ResolutionGovernor); the high level keeps its
  // full picture, which is what a player who chose it asked for.
  void GovernResolution(double cpuMs) {
    if (QualitySettings::ProfileFor(governedQuality_).resolutionScale >= 1) return;
    const double cap = QualitySettings::FrameCapTarget(QualitySettings::frameCap());
    const double targetMs = (cap > 0 ? cap : 1.0 / 60.0) * 1000.0;
    governor_.Add(cpuMs, targetMs, renderer_.stats().cameras > 0);
  }

  // The stored level, read every frame: the settings page changes it at any time.
  void ApplyQuality() {
    const Quality q = QualitySettings::quality();
    if (q != governedQuality_) {
      governor_.Reset();
      governedQuality_ = q;
    }
    const QualityProfile qp = QualitySettings::ProfileFor(q);
    RenderQuality& rq = RenderQuality::Get();
    rq.resolutionScale = qp.resolutionScale < 1 ? qp.resolutionScale * governor_.share() : qp.resolutionScale;
    rq.particleScale = qp.particleScale;
    rq.drawDistanceScale = qp.drawDistanceScale;
    rq.simpleLighting = qp.simpleLighting;
    rq.smoothUpscale = qp.smoothUpscale;
    rq.particleFillScreens = qp.particleFillScreens;
  }

  bool letterboxed() const { return view_.width != width_ || view_.height != height_; }

  void DrawFrame() {
    if (letterboxed() && letterbox_.Begin(view_)) {
      renderer_.RenderFrame(view_.width, view_.height, false);
      letterbox_.End(view_, width_, height_);
    } else {
      renderer_.RenderFrame(view_.width, view_.height, windowDepth_);
    }
  }

  // Pointer and finger positions from window to view coordinates: the bar above
  // the view is taken off (positions over a bar land outside the view).
  SDL_Event IntoView(SDL_Event e) const {
    if (!letterboxed()) return e;
    const int topBar = height_ - (view_.y + view_.height);  // drawable pixels
    const int topBarWindow = int(float(topBar) / std::max(pixelScale_.y, 0.01f));
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        e.button.y -= topBarWindow;
        break;
      case SDL_MOUSEMOTION:
        e.motion.y -= topBarWindow;
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        e.tfinger.y = (e.tfinger.y * float(height_) - float(topBar)) / float(std::max(view_.height, 1));
        e.tfinger.dy *= float(height_) / float(std::max(view_.height, 1));
        break;
      default:
        break;
    }
    return e;
  }

  // F3: the frame-time overlay.
  void ToggleOverlay() {
    overlay_ = !overlay_;
    overlaySum_ = overlayMax_ = overlayStart_ = 0;
    overlayFrames_ = 0;
    renderer_.SetOverlay(overlay_ ? "frame ..." : "");
  }

  void ToggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateSize();
  }

  void SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) input_.ReleaseAll();  // keys let go while away are not stuck down
    audio_.SetPaused(paused);
    Engine::SendApplicationPause(paused);
  }

  Options opts_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool sdlUp_ = false;
  bool gles_ = false;
  bool paused_ = false;
  bool awake_ = false;
  bool overlay_ = false;
  int overlayFrames_ = 0;
  double overlaySum_ = 0, overlayMax_ = 0, overlayStart_ = 0;
  int width_ = 1280, height_ = 720;  // drawable pixels of the window
  gl::ViewBox view_{0, 0, 1280, 720};
  gl::Letterbox letterbox_{false};  // the 3D view in it draws into a picture with depth of its own
  bool windowDepth_ = true;
  Vec2 pixelScale_{1, 1};
  Uint64 last_ = 0;
  QualityTimer qualityTimer_;
  ResolutionGovernor governor_;
  Quality governedQuality_ = Quality::High;
  double swapMs_ = 0;  // the last swap's wait, while timing
  gl::Renderer renderer_;
  SdlInput input_;
  SdlAudioDevice audio_;
};
}  // namespace

std::unique_ptr<FrontEnd> MakeWindowFrontEnd(const Options& o) { return std::make_unique<WindowFrontEnd>(o); }

}  // namespace sc::app
