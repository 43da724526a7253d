/*
 * Turns device events into Input state and EventSystem pointer calls. Apply takes one event at a
 * time and records the keys, mouse buttons, fingers, stick positions and pad buttons that are
 * down. That record lets it drop repeated presses and stray releases, and ReleaseAll works from it
 * too. A held stick sends no steady stream of events, so Tick turns the stored right stick
 * position into aim movement each frame.
 */
#include "engine/input/InputEvent.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/ui/EventSystem.h"

namespace sc {
namespace {
// With the 0.2 dead zone, 0.6 gives (0.6 - 0.2) / 0.8 = 0.5 and -0.6 gives -0.5; output starts
// from 0 at the edge, without a jump.
float DeadZone(float v) {
  float a = std::fabs(v);
  if (a < InputMapper::kDeadZone) return 0;
  // Rescaled so the stick still reaches 1 at full tilt.
  return std::copysign((a - InputMapper::kDeadZone) / (1 - InputMapper::kDeadZone), v);
}

}  // namespace

// The set holds physical names, because Input::SetKey looks up a release by the physical key that
// was pressed.
void InputMapper::SetKey(const std::string& key, bool down) {
  if (key.empty()) return;
  Input::SetKey(key, down);
  if (down)
    keysDown_.insert(key);
  else
    keysDown_.erase(key);
}

// The miss value is -2 because -1 is already the mouse's pointer id.
int InputMapper::PointerOf(int64_t finger) const {
  auto it = fingers_.find(finger);
  return it == fingers_.end() ? -2 : it->second;
}

// SetAxis replaces the old value, so stick and triggers are combined here from the stored
// positions. LeftY at -0.6 gives 0.5, and a right trigger at 0.25 makes it 0.75.
void InputMapper::PadAxes() {
  float h = DeadZone(axes_[int(PadAxis::LeftX)]);
  float v = -DeadZone(axes_[int(PadAxis::LeftY)]);  // pads report down as positive
  v += std::clamp(axes_[int(PadAxis::TriggerRight)], 0.0f, 1.0f) -
       std::clamp(axes_[int(PadAxis::TriggerLeft)], 0.0f, 1.0f);
  Input::SetAxis("Horizontal", std::clamp(h, -1.0f, 1.0f));
  Input::SetAxis("Vertical", std::clamp(v, -1.0f, 1.0f));
}

void InputMapper::Apply(const InputEvent& e, int w, int h) {
  switch (e.type) {
    case InputEventType::KeyDown:
      SetKey(e.key, true);
      break;
    case InputEventType::KeyUp:
      SetKey(e.key, false);
      break;
    case InputEventType::MouseDown:
    case InputEventType::MouseUp:
    case InputEventType::MouseMove: {
      mouse_ = {e.position.x, float(h) - e.position.y};
      Input::SetMousePosition(mouse_);
      if (e.type == InputEventType::MouseMove) {
        EventSystem::PointerMove(-1, mouse_);
        break;
      }
      bool down = e.type == InputEventType::MouseDown;
      int b = std::clamp(e.mouseButton, 0, 2);
      // A repeat of the known state goes no further, so a release arriving after ReleaseAll sends
      // no second PointerUp.
      if (mouseDown_[b] == down) break;
      mouseDown_[b] = down;
      Input::SetMouseButton(b, down);
      if (b == 0) down ? EventSystem::PointerDown(-1, mouse_) : EventSystem::PointerUp(-1, mouse_);
      break;
    }
    case InputEventType::FingerDown: {
      if (fingers_.count(e.finger)) break;
      // The lowest free pointer id, so a lifted finger's id is used again.
      auto used = [&](int i) {
        for (auto& [f, p] : fingers_)
          if (p == i) return true;
        return false;
      };
      // With fingers 0 and 1 down, lifting 0 frees that id for the next finger while the other
      // stays 1.
      int id = 0;
      while (used(id)) ++id;
      Vec2 p{e.position.x * float(w), (1 - e.position.y) * float(h)};
      fingers_[e.finger] = id;
      fingerPos_[e.finger] = p;
      Input::SetTouchCount(int(fingers_.size()));
      EventSystem::PointerDown(id, p);
      if (id == 0) {
        Input::SetMousePosition(p);
        Input::SetMouseButton(0, true);
      }
      break;
    }
    case InputEventType::FingerMove:
    case InputEventType::FingerUp: {
      auto it = fingers_.find(e.finger);
      // A finger that is not on record, such as one ReleaseAll already lifted, is ignored until it
      // lands again.
      if (it == fingers_.end()) break;
      int id = it->second;
      Vec2 p{e.position.x * float(w), (1 - e.position.y) * float(h)};
      fingerPos_[e.finger] = p;
      if (id == 0) Input::SetMousePosition(p);
      if (e.type == InputEventType::FingerMove) {
        EventSystem::PointerMove(id, p);
        break;
      }
      EventSystem::PointerUp(id, p);
      if (id == 0) Input::SetMouseButton(0, false);
      fingers_.erase(it);
      fingerPos_.erase(e.finger);
      Input::SetTouchCount(int(fingers_.size()));
      break;
    }
    case InputEventType::PadAxis:
      padSeen_ = true;
      axes_[int(e.axis)] = std::clamp(e.value, -1.0f, 1.0f);
      // A resting stick drifts a little; only a real push takes over from the screen.
      if (std::fabs(axes_[int(e.axis)]) > kDeadZone) InputDevices::Used(InputDevice::Pad);
      PadAxes();
      break;
    case InputEventType::PadButtonDown:
    case InputEventType::PadButtonUp: {
      padSeen_ = true;
      bool down = e.type == InputEventType::PadButtonDown;
      if (down) InputDevices::Used(InputDevice::Pad);
      PadButtonChange(e.button, down);
      break;
    }
    case InputEventType::PadRemoved:
      InputDevices::PadRemoved();
      for (float& a : axes_) a = 0;
      // Before any pad event the axes are left alone, since SetAxis would overwrite what another
      // source had set.
      if (padSeen_) PadAxes();
      ReleasePadButtons();
      Input::SetButton("Fire1", false);
      break;
    case InputEventType::Accelerometer:
      Input::SetAcceleration(e.acceleration, true);
      break;
  }
}

// Sends a press or release once per change. A press taken by the capture never sets held.down, so
// its release stops at the check below and the game sees neither.
void InputMapper::PadButtonChange(PadButton b, bool down) {
  const int i = int(b);
  if (i < 0 || i >= kPadButtonCount) return;
  Held& held = padHeld_[i];
  if (down) {
    if (held.down) return;
    if (Bindings::CapturePad(b, true)) return;  // the settings page took it
    // What the button stands for is fixed while it is held (a rebinding meanwhile
    // must not leave the old action pressed).
    Bindings::PadOutput out = Bindings::ForPad(b);
    held = {true, out.key, out.isFire};
  } else {
    if (!held.down) return;
    // Only the flag is cleared: key and fire must survive to undo exactly what the press did.
    held.down = false;
  }
  if (held.fire) Input::SetButton("Fire1", down);
  // The key is already translated, so it skips Input::SetKey, which would run it through the
  // bindings again.
  if (!held.key.empty()) Input::SetLogicalKey(held.key, down);
}

void InputMapper::ReleasePadButtons() {
  for (int i = 0; i < kPadButtonCount; ++i)
    if (padHeld_[i].down) PadButtonChange(PadButton(i), false);
}

// Scaling by dt keeps the turn rate independent of the frame rate: a stick at 0.6 adds 0.5 * 6 *
// 0.02 = 0.06 in a 20 ms frame. Input::EndFrame zeroes the deltas, so each frame adds its own
// share.
void InputMapper::Tick(float dt) {
  float x = DeadZone(axes_[int(PadAxis::RightX)]), y = -DeadZone(axes_[int(PadAxis::RightY)]);
  if (x != 0) Input::AddAxisDelta("Mouse X", x * kAimSpeed * dt);
  if (y != 0) Input::AddAxisDelta("Mouse Y", y * kAimSpeed * dt);
}

void InputMapper::ReleaseAll() {
  // Loops over a copy, because SetKey erases from keysDown_ and would invalidate the iterator.
  for (const std::string& k : std::set<std::string>(keysDown_)) SetKey(k, false);
  for (auto& [f, id] : std::map<int64_t, int>(fingers_)) EventSystem::PointerUp(id, fingerPos_[f]);
  fingers_.clear();
  fingerPos_.clear();
  Input::SetTouchCount(0);
  for (int b = 0; b < 3; ++b)
    if (mouseDown_[b]) {
      mouseDown_[b] = false;
      Input::SetMouseButton(b, false);
      if (b == 0) EventSystem::PointerUp(-1, mouse_);
    }
  if (padSeen_) {
    // Zeroed first, so that PadAxes publishes a centred stick and released triggers.
    for (float& a : axes_) a = 0;
    PadAxes();
    ReleasePadButtons();
    Input::SetButton("Fire1", false);
  }
}

}  // namespace sc
