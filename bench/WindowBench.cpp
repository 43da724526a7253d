// The bare window the game is compared with: SDL2 video and an OpenGL 3.3 core
// context at 1280x720, each frame only cleared and presented.
//   WindowBench startup      opens, presents one frame and exits (time it from outside)
//   WindowBench frames [N]   N unpaced clear-and-present frames: fps and frame p99
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
using ClearColorFn = void (*)(float, float, float, float);
using ClearFn = void (*)(unsigned);
constexpr unsigned kColorAndDepth = 0x00004000 | 0x00000100;
}  // namespace

int main(int argc, char** argv) {
  bool startup = argc > 1 && std::strcmp(argv[1], "startup") == 0;
  int frames = argc > 2 ? std::max(10, std::atoi(argv[2])) : 300;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "WindowBench: no display (%s); run it under xvfb-run\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* win =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_OPENGL);
  SDL_GLContext ctx = win ? SDL_GL_CreateContext(win) : nullptr;
  if (!ctx) {
    std::fprintf(stderr, "WindowBench: no GL 3.3 context (%s)\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetSwapInterval(0);
  auto clearColor = reinterpret_cast<ClearColorFn>(SDL_GL_GetProcAddress("glClearColor"));
  auto clear = reinterpret_cast<ClearFn>(SDL_GL_GetProcAddress("glClear"));
  auto frame = [&] {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    clearColor(0.12f, 0.13f, 0.09f, 1);
    clear(kColorAndDepth);
    SDL_GL_SwapWindow(win);
  };
  if (startup) {
    frame();
  } else {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < 10; ++i) frame();
    std::vector<double> ms;
    auto t0 = Clock::now();
    for (int i = 0; i < frames; ++i) {
      auto a = Clock::now();
      frame();
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
    }
    double total = std::chrono::duration<double>(Clock::now() - t0).count();
    std::sort(ms.begin(), ms.end());
    std::printf("{\"bareFrame\":{\"fps\":%.1f,\"p50Ms\":%.3f,\"p99Ms\":%.3f}}\n", frames / total, ms[ms.size() / 2],
                ms[static_cast<size_t>(0.99 * double(ms.size() - 1))]);
  }
  SDL_GL_DeleteContext(ctx);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}
