#include "engine/input/Input.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/input/Bindings.h"
#include "engine/input/InputDevices.h"
#include "engine/input/TiltSteering.h"

namespace sc {
namespace {
struct State {
  std::set<std::string, std::less<>> keys, keysDown, keysUp;
  std::map<std::string, std::string, std::less<>> held;  // physical key -> logical key it pressed
  std::map<std::string, float, std::less<>> axes, deltas;
  // On-screen buttons keep their entry once seen: pressing one again allocates
  // nothing. Down and up are the frames they happened in.
  struct Button {
    bool held = false;
    long downFrame = -1, upFrame = -1;
  };
  std::map<std::string, Button, std::less<>> buttons;
  long frame = 0;  // counts EndFrame calls
  Vec2 mouse{0, 0};
  bool mouseButtons[3] = {false, false, false};
  Vec3 accel{0, 0, -1};
  bool sensor = false;
  int touches = 0;
};
State& S() {
  static State s;
  return s;
}
bool Key(std::string_view k) { return S().keys.count(k) > 0; }
float KeyAxis(std::string_view neg1, std::string_view neg2, std::string_view pos1, std::string_view pos2) {
  float v = 0;
  if (Key(pos1) || Key(pos2)) v += 1;
  if (Key(neg1) || Key(neg2)) v -= 1;
  return v;
}
}  // namespace

bool Input::GetKey(std::string_view k) { return Key(k); }
bool Input::GetKeyDown(std::string_view k) { return S().keysDown.count(k) > 0; }
bool Input::GetKeyUp(std::string_view k) { return S().keysUp.count(k) > 0; }

float Input::GetAxis(std::string_view axis) {
  auto& s = S();
  float v = 0;
  if (auto it = s.axes.find(axis); it != s.axes.end()) v += it->second;
  if (auto it = s.deltas.find(axis); it != s.deltas.end()) v += it->second;
  if (axis == "Horizontal") v += KeyAxis("A", "Left", "D", "Right");
  if (axis == "Vertical") v += KeyAxis("S", "Down", "W", "Up");
  if (axis == "Mouse X" || axis == "Mouse Y") return v;
  return std::clamp(v, -1.0f, 1.0f);
}

bool Input::GetButton(std::string_view b) {
  auto& s = S();
  if (auto it = s.buttons.find(b); it != s.buttons.end() && it->second.held) return true;
  if (b == "Fire1") return Key("Space") || Key("LeftCtrl");
  if (b == "Jump") return Key("Space");
  return false;
}
bool Input::GetButtonDown(std::string_view b) {
  auto& s = S();
  if (auto it = s.buttons.find(b); it != s.buttons.end() && it->second.downFrame == s.frame) return true;
  if (b == "Fire1") return GetKeyDown("Space") || GetKeyDown("LeftCtrl");
  return false;
}
bool Input::GetButtonUp(std::string_view b) {
  auto& s = S();
  if (auto it = s.buttons.find(b); it != s.buttons.end() && it->second.upFrame == s.frame) return true;
  if (b == "Fire1") return GetKeyUp("Space") || GetKeyUp("LeftCtrl");
  return false;
}

Vec2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouseButtons[b]; }
Vec3 Input::acceleration() {
  auto& s = S();
  if (s.sensor) return s.accel;
  // Keyboard fallback for tilt: Q/E lean the "device" left and right.
  return {KeyAxis("Q", "", "E", "") * 0.5f, 0, -1};
}
bool Input::hasAccelerometer() { return S().sensor; }
int Input::touchCount() { return S().touches; }

void Input::SetKey(std::string_view physical, bool down) {
  const std::string name(physical);
  if (Bindings::CaptureKey(name, down)) return;  // the settings page is listening
  auto& s = S();
  // The logical key a press stands for is decided when it goes down, so a key
  // rebound while held still lets go of what it pressed.
  std::string logical;
  if (down) {
    InputDevices::Used(InputDevice::Keyboard);  // the pad's buttons come in as logical keys
    logical = Bindings::LogicalKey(name);
    if (logical.empty()) return;
    s.held[name] = logical;
  } else {
    auto it = s.held.find(name);
    if (it == s.held.end()) return;
    logical = it->second;
    s.held.erase(it);
  }
  SetLogicalKey(logical, down);
}

void Input::SetLogicalKey(std::string_view k, bool down) {
  auto& s = S();
  bool was = Key(k);
  if (down && !was) {
    s.keys.emplace(k);
    s.keysDown.emplace(k);
  } else if (!down && was) {
    s.keys.erase(s.keys.find(k));
    s.keysUp.emplace(k);
  }
}
void Input::SetAxis(std::string_view a, float v) { S().axes[std::string(a)] = v; }
void Input::AddAxisDelta(std::string_view a, float d) {
  // Drags add every frame: an axis seen once keeps its entry (zeroed at the end of
  // each frame), so only the first delta of an axis allocates.
  auto& deltas = S().deltas;
  if (auto it = deltas.find(a); it != deltas.end())
    it->second += d;
  else
    deltas.emplace(std::string(a), d);
}
void Input::SetButton(std::string_view b, bool down) {
  auto& s = S();
  auto it = s.buttons.find(b);
  if (it == s.buttons.end()) it = s.buttons.emplace(std::string(b), State::Button{}).first;
  State::Button& cur = it->second;
  if (down && !cur.held) cur.downFrame = s.frame;
  if (!down && cur.held) cur.upFrame = s.frame;
  cur.held = down;
}
void Input::SetMousePosition(Vec2 p) { S().mouse = p; }
void Input::SetMouseButton(int b, bool down) {
  if (b >= 0 && b < 3) S().mouseButtons[b] = down;
}
void Input::SetAcceleration(Vec3 a, bool fromSensor) {
  S().accel = a;
  S().sensor = fromSensor;
}
void Input::SetTouchCount(int n) { S().touches = std::max(0, n); }

void Input::EndFrame() {
  auto& s = S();
  s.keysDown.clear();
  s.keysUp.clear();
  ++s.frame;
  for (auto& [axis, delta] : s.deltas) delta = 0;
  InputDevices::EndFrame();
}

void Input::Reset() {
  S() = State{};
  InputDevices::Reset();
  Bindings::Reset();
  TiltSteering::Reset();
}

}  // namespace sc
