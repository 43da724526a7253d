#pragma once
// Player assists kept with the other settings: auto-accelerate for one-hand
// driving ("AutoAccelerate") and reduced camera shake ("ReducedShake"), ints 0 or
// 1 in the preference store. Any other stored value reads as off. Applying them
// sets the vehicle kit's and the camera kit's globals.
// Text scale ("TextScale", percent 100 to 150, set in steps of 25) grows HUD and
// menu texts inside their boxes; a stored value outside 100..150 reads as 100.
// HUD scale ("HudScale", percent 100 to 150, steps of 25) grows the in-game HUD's
// elements themselves (buttons, bars, read-outs, the map) about their screen
// anchors; a stored value outside 100..150 reads as 100. Both apply at once: the
// interface reads them every frame.
// Colour-safe palette ("ColourSafe", 0 or 1): bars run blue to orange instead of
// green to red, told apart by brightness as well as hue, and the bars carry
// quarter notches so their level reads without colour at all.
// Reduced flashes ("ReducedFlash", 0 or 1): muzzle flashes and explosions are
// dimmer and smaller, the crosshair's hit tint is soft and steady.
// Toggle fire ("ToggleFire", 0 or 1): a tap on the anti-aircraft fire button
// starts the gun and the next tap stops it, instead of holding it down.
#include "engine/ui/Ui.h"

namespace sc {

class AssistSettings {
 public:
  static constexpr float kReducedShake = 0.25f;  // of the full shake

  static bool autoAccelerate();
  static bool reducedShake();
  static void SetAutoAccelerate(bool on);  // stored and applied
  static void SetReducedShake(bool on);

  static constexpr int kTextScaleSteps[] = {100, 125, 150};
  static int textScalePercent();
  static void SetTextScalePercent(int percent);  // clamped to 100..150
  // The step after `percent`, back to 100 after 150 (the settings row cycles).
  static int NextTextScale(int percent);

  static constexpr int kHudScaleSteps[] = {100, 125, 150};
  static int hudScalePercent();
  static void SetHudScalePercent(int percent);  // clamped to 100..150
  // The step after `percent`, back to 100 after 150.
  static int NextHudScale(int percent);

  static bool colourSafe();
  static void SetColourSafe(bool on);
  // A bar's colour at full and at low health or heat in the chosen palette.
  static Color BarFullColor();
  static Color BarLowColor();

  static constexpr float kReducedFlash = 0.4f;  // of a flash's brightness and size
  static bool reducedFlash();
  static void SetReducedFlash(bool on);
  // 1, or kReducedFlash when flashes are reduced.
  static float FlashScale();

  static bool toggleFire();
  static void SetToggleFire(bool on);
  // Reads the store and applies (start-up).
  static void Load();
};

}  // namespace sc
