#pragma once
// Which hands are on the game: the last device used wins. A finger (or the mouse
// on the interface) makes it Touch, a key Keyboard, a pad button or a stick pushed
// past its dead zone Pad. The on-screen driving and gun controls fade out while a
// keyboard or pad is in use and come back at the next touch; tilt steering is
// ignored while keys or a pad steer, so a phone lying at an angle on the desk does
// not fight the stick.
//
// A pad that goes away mid-level is reported for one frame (padLost), so the game
// can pause instead of driving on with nobody at the wheel.
namespace sc {

enum class InputDevice { Touch, Keyboard, Pad };

class InputDevices {
 public:
  static InputDevice lastUsed();
  // Keyboard or pad: the on-screen controls step aside.
  static bool handsOnDevice() { return lastUsed() != InputDevice::Touch; }
  static void Used(InputDevice d);

  // True during the frame whose updates follow a pad's disconnection.
  static bool padLost();
  static void PadRemoved();

  // Input::EndFrame and Input::Reset call these.
  static void EndFrame();
  static void Reset();
};

}  // namespace sc
