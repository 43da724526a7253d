/*
 * Holds the frame clocks in one shared record: BeginFrame advances them, the fixed-step pair swaps
 * the delta for the fixed one and back, and the getters only read.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace sc {
namespace {
struct Clock {
  float dt = 0, udt = 0, time = 0, utime = 0, real = 0, scale = 1;
  long frames = 0;
  bool fixed = false;
  float savedDt = 0;
};
Clock g;
constexpr float kFixed = 0.02f;
constexpr float kMaxDelta = 1.0f / 3.0f;
}  // namespace

float Time::deltaTime() { return g.dt; }
float Time::unscaledDeltaTime() { return g.udt; }
float Time::fixedDeltaTime() { return kFixed; }
float Time::time() { return g.time; }
float Time::unscaledTime() { return g.utime; }
float Time::realtimeSinceStartup() { return g.real; }
float Time::timeScale() { return g.scale; }
void Time::SetTimeScale(float s) { g.scale = std::max(0.0f, s); }
float Time::maximumDeltaTime() { return kMaxDelta; }
long Time::frameCount() { return g.frames; }
bool Time::inFixedStep() { return g.fixed; }

void Time::BeginFrame(float realDt) {
  realDt = std::max(0.0f, realDt);
  g.real += realDt;
  // A 1 s frame at scale 0.5 adds 1 to real, 0.333 to utime and 0.167 to time.
  float step = std::min(realDt, kMaxDelta);
  g.udt = step;
  g.utime += step;
  g.dt = step * g.scale;
  g.time += g.dt;
  ++g.frames;
}

void Time::BeginFixedStep() {
  g.fixed = true;
  // EndFixedStep puts this back, so pairs must not nest: a second begin would save 0.02 instead.
  g.savedDt = g.dt;
  g.dt = kFixed;
}
void Time::EndFixedStep() {
  g.fixed = false;
  g.dt = g.savedDt;
}

void Time::Reset() { g = Clock{}; }
}  // namespace sc
