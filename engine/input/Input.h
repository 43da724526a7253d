#pragma once
// Named input: keys by name ("W", "Space", "Escape", "Left"...), axes
// ("Horizontal", "Vertical", "Mouse X", "Mouse Y") and buttons ("Fire1").
// Sources: the keyboard and game controllers (window back end), on-screen touch
// controls (kits), and scripts. Virtual values set with SetAxis/SetButton add to
// the keyboard's; axes are clamped to -1..1 except the mouse deltas.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace sc {

class Input {
 public:
  static bool GetKey(std::string_view key);
  static bool GetKeyDown(std::string_view key);  // went down since the last frame
  static bool GetKeyUp(std::string_view key);
  static float GetAxis(std::string_view axis);
  static float GetAxisRaw(std::string_view axis) { return GetAxis(axis); }
  static bool GetButton(std::string_view button);
  static bool GetButtonDown(std::string_view button);
  static bool GetButtonUp(std::string_view button);
  static Vec2 mousePosition();
  static bool GetMouseButton(int b);
  // Accelerometer in g; (0, 0, -1) lying flat. Tilt steering reads x.
  static Vec3 acceleration();
  static bool hasAccelerometer();
  static int touchCount();

  // Feeding side.
  // A physical key: it stands for the logical key its binding says (Bindings),
  // which is what GetKey and the axes read.
  static void SetKey(std::string_view key, bool down);
  // A logical key straight (the pad's buttons, already translated).
  static void SetLogicalKey(std::string_view key, bool down);
  static void SetAxis(std::string_view axis, float value);       // virtual, held until changed
  static void AddAxisDelta(std::string_view axis, float delta);  // summed this frame (drags)
  static void SetButton(std::string_view button, bool down);
  static void SetMousePosition(Vec2 p);
  static void SetMouseButton(int b, bool down);
  static void SetAcceleration(Vec3 a, bool fromSensor);
  static void SetTouchCount(int n);
  // After each frame: clears edges and per-frame deltas.
  static void EndFrame();
  static void Reset();
};

}  // namespace sc
