#pragma once
// Player assists kept with the other settings: auto-accelerate for one-hand
// driving ("AutoAccelerate") and reduced camera shake ("ReducedShake"), ints 0 or
// 1 in the preference store. Any other stored value reads as off. Applying them
// sets the vehicle kit's and the camera kit's globals.
namespace sc {

class AssistSettings {
 public:
  static constexpr float kReducedShake = 0.25f;  // of the full shake

  static bool autoAccelerate();
  static bool reducedShake();
  static void SetAutoAccelerate(bool on);  // stored and applied
  static void SetReducedShake(bool on);
  // Reads the store and applies (start-up).
  static void Load();
};

}  // namespace sc
