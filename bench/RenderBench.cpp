// Frames per second of the renderer at 1280x720 (under Xvfb: Mesa's software
// renderer): a busy view (the art showcase plus a few hundred more objects,
// particles, a guide line and a HUD) next to a bare clear-and-present frame from
// the same run and window.
//   xvfb-run -a -s "-screen 0 1280x720x24" RenderBench [frames] [nofx|noui|nomesh|notex]
// The second argument leaves a part out to see what it costs; SC_MESHES=1 lists
// the triangles of every mesh in the view.
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "backends/gl/GlRenderer.h"
#include "content/art/Art.h"
#include "content/scenes/UiBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/ui/Screen.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1280, kHeight = 720;

// A few hundred more objects around the showcase: woods, rocks, coins, a tank
// column, soldiers, and a HUD on top.
void AddCrowd(sc::Scene& s) {
  using namespace sc;
  SceneObject* root = s.CreateObject("Crowd");
  const char* kinds[] = {art::templates::PineTree,  art::templates::RoundTree, art::templates::Rock,
                         art::templates::CoinSmall, art::templates::Soldier,   art::templates::Crate};
  int n = 0;
  for (int i = 0; i < 24; ++i)
    for (int j = 0; j < 12; ++j, ++n) {
      Vec3 at(-110 + float(i) * 9.5f, 0, 70 + float(j) * 9.0f);
      Instantiate(Templates::Get(kinds[n % 6]), at, math::Euler(0, float(n * 37 % 360), 0), &root->transform());
    }
  for (int i = 0; i < 12; ++i)
    Instantiate(Templates::Get(i % 2 ? art::templates::TankMedium : art::templates::TankHeavy),
                Vec3(-70 + float(i) * 12, 0, 58), math::Euler(0, 90, 0), &root->transform());
  SceneObject* hud = ui::MakeCanvas(s, "Hud", 5);
  ui::Panel(s, hud, "TimerPanel", ui::anchor::Top, {0, -60}, {420, 100}, ui::palette::Panel, 20);
  ui::Label(s, hud, "Timer", "03:50", ui::anchor::Top, {0, -60}, {400, 90}, 72, ui::palette::Sand);
  ui::IconButton(s, hud, "Pause", "pause", ui::anchor::TopLeft, {90, -90}, {120, 120});
  ui::FillBar(s, hud, "Health", ui::anchor::TopRight, {-260, -60}, {420, 40})->SetFillAmount(0.7f);
  for (int i = 0; i < 4; ++i)
    ui::IconButton(s, hud, "Btn", i % 2 ? "arrow_left" : "arrow_right", ui::anchor::BottomLeft,
                   {130 + 180.0f * float(i), 130}, {150, 150});
}

struct Result {
  double fps = 0, ms = 0, cpuMs = 0;
  int draws = 0, instances = 0, particles = 0;
  long vertices = 0;
};

// Processor time of the whole process (the renderer's threads included): on a
// shared, busy machine it moves much less than the wall clock does.
double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

template <class F>
Result Measure(int frames, F&& frame) {
  auto t0 = Clock::now();
  double c0 = CpuSeconds();
  for (int i = 0; i < frames; ++i) frame();
  double s = std::chrono::duration<double>(Clock::now() - t0).count();
  Result r;
  r.fps = frames / s;
  r.ms = s * 1000.0 / frames;
  r.cpuMs = (CpuSeconds() - c0) * 1000.0 / frames;
  return r;
}
}  // namespace

int main(int argc, char** argv) {
  int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
  sc::Log::SetEcho(false);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "RenderBench: no display (%s); run it under xvfb-run\n", SDL_GetError());
    return 77;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* win = SDL_CreateWindow("RenderBench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  SDL_GLContext ctx = win ? SDL_GL_CreateContext(win) : nullptr;
  if (!ctx) {
    std::fprintf(stderr, "RenderBench: no GL 3.3 context (%s)\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetSwapInterval(0);  // measure the renderer, not the display
  sc::gl::Renderer renderer;
  if (!renderer.Init(reinterpret_cast<sc::gl::ProcLoader>(SDL_GL_GetProcAddress), {})) return 1;
  sc::Screen::SetSize(kWidth, kHeight);

  sc::Engine::Reset();
  sc::art::RegisterArtTemplates();
  if (!sc::SceneManager::LoadSceneNow("Showcase")) return 1;
  AddCrowd(sc::Engine::ActiveScene());
  // Hold the camera on the overview (the showcase's tour would wander off).
  if (sc::SceneObject* cam = sc::Engine::Find("Main Camera"))
    for (auto& c : cam->components())
      if (dynamic_cast<sc::Behaviour*>(c.get())) c->SetEnabled(false);
  sc::Engine::SetRenderCallback([&] {
    renderer.RenderFrame(kWidth, kHeight);
    SDL_GL_SwapWindow(win);
  });
  const float dt = 1.0f / 60.0f;
  for (int i = 0; i < 30; ++i) sc::Engine::Frame(dt);  // fonts, atlas, meshes uploaded

  // Optional: leave parts out to see what they cost ("nofx", "noui", "nomesh", "notex").
  std::string without = argc > 2 ? argv[2] : "";
  for (sc::Scene* sc : sc::Engine::LiveScenes())
    for (auto& o : sc->objects()) {
      if (without == "nofx" && o->GetComponent<sc::ParticleSystem>()) o->SetActive(false);
      if (without == "noui" && o->GetComponent<sc::Canvas>()) o->SetActive(false);
      if (without == "notex")
        if (auto* r = o->GetComponent<sc::MeshRenderer>()) r->texture.clear(), r->sharedMaterial = nullptr;
      if (without == "nomesh")
        if (auto* r = o->GetComponent<sc::MeshRenderer>()) r->SetEnabled(false);
    }
  size_t tris = 0, verts = 0;
  for (auto* r : sc::RenderRegistry<sc::MeshRenderer>::All())
    if (r->mesh) tris += r->mesh->triangleCount(), verts += r->mesh->vertexCount();
  std::printf("scene: %zu triangles, %zu vertices in %zu renderers\n", tris, verts,
              sc::RenderRegistry<sc::MeshRenderer>::All().size());
  if (getenv("SC_MESHES")) {
    std::map<std::string, std::pair<size_t, int>> per;
    for (auto* r : sc::RenderRegistry<sc::MeshRenderer>::All())
      if (r->mesh) per[r->mesh->name].first = r->mesh->triangleCount(), per[r->mesh->name].second++;
    for (auto& [n, p] : per)
      std::printf("  %-28s %6zu tris x %3d = %7zu\n", n.c_str(), p.first, p.second, p.first * p.second);
  }
  Result busy = Measure(frames, [&] { sc::Engine::Frame(dt); });
  busy.draws = renderer.stats().drawCalls;
  busy.instances = renderer.stats().instances;
  busy.particles = renderer.stats().particles;
  busy.vertices = renderer.stats().vertices;
  Result bare = Measure(frames, [&] {
    renderer.Clear(kWidth, kHeight);
    SDL_GL_SwapWindow(win);
  });

  std::printf("RenderBench %dx%d, %d frames each, %s\n", kWidth, kHeight, frames,
              reinterpret_cast<const char*>(sc::gl::GetString(GL_RENDERER)));
  std::printf(
      "  busy view   %7.1f fps  %6.2f ms/frame  %6.2f cpu ms/frame  (%d draw calls, %d mesh instances, %ld mesh "
      "vertices, %d particles)\n",
      busy.fps, busy.ms, busy.cpuMs, busy.draws, busy.instances, busy.vertices, busy.particles);
  std::printf("  bare frame  %7.1f fps  %6.2f ms/frame  %6.2f cpu ms/frame  (clear and present)\n", bare.fps, bare.ms,
              bare.cpuMs);

  sc::Engine::Shutdown();
  renderer.Shutdown();
  SDL_GL_DeleteContext(ctx);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}
