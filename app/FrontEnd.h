#pragma once
// What runs the frames: headless (no window, no sound device, fixed frame step)
// or the window (SDL + OpenGL, sound, real input).
#include <memory>
#include <string>

#include "app/Options.h"

namespace sc::app {

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // False (after printing why) when it cannot start.
  virtual bool Open() = 0;
  // Handles pending input and window events; false once the window was closed.
  virtual bool Pump() = 0;
  // Seconds of real time for the next frame.
  virtual float NextFrameDelta() = 0;
  // Audio for the frame that just ran.
  virtual void Audio(float dt) = 0;
  // Draws the frame (called by the engine between late update and end of frame).
  virtual void Render() = 0;
  virtual bool SaveScreenshot(const std::string& path) = 0;
  virtual bool hasWindow() const = 0;
  virtual void Close() {}
  // Draw calls of the last frame (0 without a window).
  virtual int drawCalls() const { return 0; }
  // CPU milliseconds of the frame that just ran (the window's F3 overlay).
  virtual void FrameMeasured(double cpuMs) {}
};

std::unique_ptr<FrontEnd> MakeHeadlessFrontEnd(const Options& o);
// The window front end; implemented by the GL/SDL back end.
std::unique_ptr<FrontEnd> MakeWindowFrontEnd(const Options& o);
// True when a display is available for a window.
bool DisplayAvailable();

}  // namespace sc::app
