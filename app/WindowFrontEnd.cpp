#include "app/FrontEnd.h"
#include "engine/core/Log.h"

namespace sc::app {

// Replaced by the SDL/OpenGL window when the renderer lands.
std::unique_ptr<FrontEnd> MakeWindowFrontEnd(const Options&) {
  Log::Error("this build has no window yet; run with --headless");
  return nullptr;
}

}  // namespace sc::app
