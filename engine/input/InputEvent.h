#pragma once
// Device events in a form of our own, and the mapping from them to the engine's
// input (keys, axes, buttons, mouse, touches) and to the UI event system. The SDL
// back end fills these from SDL events; tests feed them directly.
//
// Mapping:
//   keyboard      key names as Input uses them ("W", "Space", "Escape", "F11"...)
//   mouse         pointer -1 into the event system, y flipped to the bottom-left
//                 origin; Input's mouse position and buttons
//   touch         each finger its own pointer (0, 1, 2... in the order they land);
//                 the first finger also moves the mouse position and button 0
//   game pad      left stick -> "Horizontal"/"Vertical" (dead zone), right
//                 trigger adds to "Vertical" (gas), left trigger takes away
//                 (brake), right stick turns "Mouse X"/"Mouse Y" (aiming);
//                 buttons as bound (Bindings), by default A -> "Fire1", B ->
//                 "Escape", X -> "H" (horn), Y -> "C" (camera), Start -> "P"
//                 (pause), Back -> "R" (reset), shoulders -> "Q"/"E", d-pad ->
//                 the arrow keys
//   accelerometer Input::SetAcceleration in g, marked as coming from a sensor
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/Math.h"

namespace sc {

enum class InputEventType {
  KeyDown,
  KeyUp,
  MouseDown,
  MouseUp,
  MouseMove,
  FingerDown,
  FingerMove,
  FingerUp,
  PadAxis,
  PadButtonDown,
  PadButtonUp,
  PadRemoved,
  Accelerometer
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight };
enum class PadButton { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight };

struct InputEvent {
  InputEventType type = InputEventType::KeyDown;
  std::string key;      // keys
  int mouseButton = 0;  // 0 left, 1 right, 2 middle
  int64_t finger = 0;   // device finger id
  Vec2 position{0, 0};  // mouse: pixels, origin top-left; finger: 0..1 of the window, origin top-left
  PadAxis axis = PadAxis::LeftX;
  float value = 0;  // sticks -1..1 (y down positive, as pads report); triggers 0..1
  PadButton button = PadButton::A;
  Vec3 acceleration{0, 0, -1};  // g
};

class InputMapper {
 public:
  static constexpr float kDeadZone = 0.2f;
  static constexpr float kAimSpeed = 6.0f;  // "Mouse X/Y" units per second at full right stick

  void Apply(const InputEvent& e, int screenWidth, int screenHeight);
  // Once per frame: the right stick's aim movement for this frame.
  void Tick(float dt);
  // Lets go of every key, button, pointer and stick (the window lost focus).
  void ReleaseAll();
  // Pointer id of a finger that is down, or -2.
  int PointerOf(int64_t finger) const;
  int fingersDown() const { return int(fingers_.size()); }

 private:
  void SetKey(const std::string& key, bool down);
  void PadAxes();
  // A pad button as its binding says (Bindings::ForPad), or to the settings page.
  void PadButtonChange(PadButton b, bool down);
  void ReleasePadButtons();
  static constexpr int kPadButtonCount = 12;
  struct Held {
    bool down = false;
    std::string key;  // logical key it pressed
    bool fire = false;
  };
  Held padHeld_[kPadButtonCount];
  std::map<int64_t, int> fingers_;
  std::map<int64_t, Vec2> fingerPos_;
  std::set<std::string> keysDown_;
  bool mouseDown_[3] = {false, false, false};
  Vec2 mouse_{0, 0};
  float axes_[6] = {0, 0, 0, 0, 0, 0};
  bool padSeen_ = false;
};

}  // namespace sc
