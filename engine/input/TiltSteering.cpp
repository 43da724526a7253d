/*
 * Holds the one TiltSettings the game shares and turns a sideways lean into steering with it.
 * Calibrate and edits through settings() change memory only; Save writes them to the preference
 * store and Load replaces them from it.
 */
#include "engine/input/TiltSteering.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/Prefs.h"

namespace sc {
namespace {
TiltSettings& S() {
  static TiltSettings s;
  return s;
}

// The stored float, or `fallback` when missing, of another type or out of range.
float Stored(const char* key, float lo, float hi, float fallback) {
  if (!Prefs::HasKey(key)) return fallback;
  // NaN as the default fails the isfinite test, so getting it back also leads to the fallback.
  const float v = Prefs::GetFloat(key, std::nanf(""));
  return std::isfinite(v) && v >= lo && v <= hi ? v : fallback;
}
}  // namespace

TiltSettings& TiltSteering::settings() { return S(); }

// With centre 0.1, dead zone 0.05, gain 2 and sensitivity 1, a lean of 0.35 is 0.25 off centre,
// 0.2 past the edge, and steers 0.4.
float TiltSteering::Steer(float x, float gain, const TiltSettings& s) {
  if (!std::isfinite(x)) return 0;
  const float d = x - s.centre;
  const float past = std::fabs(d) - std::max(s.deadZone, 0.0f);
  if (past <= 0) return 0;
  float v = std::copysign(past, d) * gain * s.sensitivity;
  if (s.invert) v = -v;
  return std::clamp(v, -1.0f, 1.0f);
}

void TiltSteering::Calibrate(float x) {
  // Clamped to the range Load accepts, or a saved centre would be dropped at the next load.
  if (std::isfinite(x)) S().centre = std::clamp(x, -TiltSettings::kMaxCentre, TiltSettings::kMaxCentre);
}

void TiltSteering::Load() {
  TiltSettings d;
  TiltSettings& s = S();
  s.centre = Stored("TiltCentre", -TiltSettings::kMaxCentre, TiltSettings::kMaxCentre, d.centre);
  s.deadZone = Stored("TiltDeadZone", 0, TiltSettings::kMaxDeadZone, d.deadZone);
  s.sensitivity =
      Stored("TiltSensitivity", TiltSettings::kMinSensitivity, TiltSettings::kMaxSensitivity, d.sensitivity);
  const int inv = Prefs::GetInt("TiltInvert", 0);
  s.invert = inv == 1;
}

void TiltSteering::Save() {
  const TiltSettings& s = S();
  Prefs::SetFloat("TiltCentre", s.centre);
  Prefs::SetFloat("TiltDeadZone", s.deadZone);
  Prefs::SetFloat("TiltSensitivity", s.sensitivity);
  Prefs::SetInt("TiltInvert", s.invert ? 1 : 0);
}

void TiltSteering::Reset() { S() = TiltSettings{}; }

}  // namespace sc
