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
// Fire mode ("ToggleFire", one setting for both guns; 0, 1 or 2 so that a save
// from before the hold mode keeps its meaning):
//   0 standard: the tank fires one shell a tap, the anti-aircraft gun while held;
//   1 toggle:   a tap starts firing and the next tap stops it (both guns; the
//               tank fires again each time it has reloaded);
//   2 hold:     the tank fires again each time it has reloaded while the fire
//               button is held (the anti-aircraft gun holds as in standard).
// Any other stored value, or a value of another type, reads as standard.
// Enemy markers: enemies are chevrons and objectives circles in either palette;
// the colour-safe palette uses orange for enemies and blue for objectives in
// place of red and green.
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

  enum class FireMode { Standard = 0, Toggle = 1, Hold = 2 };
  static FireMode fireMode();
  static void SetFireMode(FireMode mode);
  // The mode after `mode` on the settings row: standard, toggle, hold, standard.
  static FireMode NextFireMode(FireMode mode);
  // The anti-aircraft gun's view of the mode: on only for toggle.
  static bool toggleFire() { return fireMode() == FireMode::Toggle; }
  static void SetToggleFire(bool on) { SetFireMode(on ? FireMode::Toggle : FireMode::Standard); }

  // Marker colours in the chosen palette: an enemy's pointer and health bar, and
  // an objective's (friend's) marker.
  static Color EnemyMarkerColor();
  static Color ObjectiveMarkerColor();
  // Reads the store and applies (start-up).
  static void Load();
};

}  // namespace sc
