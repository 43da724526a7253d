/*
 * Runs frames without a window or sound device: each frame advances by the same fixed step, with
 * no clock read and no sleep, so game time does not depend on the machine's speed. Drawing does
 * nothing and screenshots are refused with a logged error.
 */
#include <cstdlib>

#include "app/FrontEnd.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace sc::app {
namespace {
class HeadlessFrontEnd : public FrontEnd {
 public:
  // An fps of 50 gives steps of 0.02 s; zero or less falls back to 60, which also avoids dividing
  // by zero.
  explicit HeadlessFrontEnd(const Options& o) : dt_(1.0f / float(o.fps > 0 ? o.fps : 60)) {}
  bool Open() override { return true; }
  bool Pump() override { return true; }
  float NextFrameDelta() override { return dt_; }
  // The silent device: playback positions still advance with the run's clock.
  void Audio(float dt) override { AudioSystem::Advance(dt); }
  void Render() override {}
  bool SaveScreenshot(const std::string& path) override {
    Log::Error("screenshot {}: needs the window (run without --headless)", path);
    return false;
  }
  bool hasWindow() const override { return false; }

 private:
  float dt_;
};
}  // namespace

std::unique_ptr<FrontEnd> MakeHeadlessFrontEnd(const Options& o) { return std::make_unique<HeadlessFrontEnd>(o); }

bool DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x && *x) || (w && *w);
}

}  // namespace sc::app
