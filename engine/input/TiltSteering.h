#pragma once
// The player's tilt set-up: where "straight" is (the sideways lean the device
// had when the player tapped calibrate, holding it as they play), a dead zone
// around it, a sensitivity on top of the vehicle's own gain, and invert.
//
// Steer = (lean - centre), nothing within the dead zone and measured from its
// edge beyond it (so steering starts from 0, no jump), times gain x sensitivity,
// negated when inverted, clamped to -1..1. Leans are in g (Input::acceleration().x).
//
// Stored in the preference store: "TiltCentre", "TiltDeadZone",
// "TiltSensitivity" (floats) and "TiltInvert" (0 or 1). A stored value outside
// its range is ignored and the default used.
namespace sc {

struct TiltSettings {
  float centre = 0;       // g
  float deadZone = 0;     // g either side of the centre
  float sensitivity = 1;  // times the vehicle's gain
  bool invert = false;

  static constexpr float kMaxCentre = 0.9f;
  static constexpr float kMaxDeadZone = 0.3f;
  static constexpr float kMinSensitivity = 0.5f;
  static constexpr float kMaxSensitivity = 2.0f;
};

class TiltSteering {
 public:
  static TiltSettings& settings();
  // Steering -1..1 from a sideways lean `x` (g) with the vehicle's `gain`.
  static float Steer(float x, float gain, const TiltSettings& s);
  static float Steer(float x, float gain) { return Steer(x, gain, settings()); }
  // Tapped while held as in play: this lean is straight from now on.
  static void Calibrate(float x);

  static void Load();
  static void Save();
  static void Reset();  // defaults (the test reset and Input::Reset)
};

}  // namespace sc
