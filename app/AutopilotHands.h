#pragma once
// Everything the pilot does to the game goes through here, and all of it is what a
// player can do: tap or hold an on-screen control with a finger (through the event
// system, so whatever is on top takes the touch), drag to aim, push the driving
// axes. Nothing here moves an object or calls a game operation.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace sc {
class SceneObject;
}

namespace sc::app {

class AutopilotHands {
 public:
  // Pointer ids of the pilot's fingers: clear of the mouse (-1), real fingers
  // (0..9) and the script runner's (100 up).
  static constexpr int kFirstPointerId = 200;

  // A tap at the centre of the control's screen rectangle; false when it is not on
  // screen (inactive, or no rectangle).
  bool Tap(SceneObject* control);
  // Keeps a finger down on the control (pressing it if not yet held).
  bool Hold(SceneObject* control);
  // Lifts the finger from the control, if one is down on it.
  void Lift(SceneObject* control);
  bool holding(SceneObject* control) const;

  // The driving axes ("Horizontal", "Vertical"), held until changed.
  void Drive(float steer, float throttle);
  // One frame of aim drag on "Mouse X" and "Mouse Y", as a finger on a drag area.
  void Aim(float dx, float dy);
  // The keyboard's fire button ("Fire1"), for guns without an on-screen control.
  void SetFire(bool down);

  // Hands off: fingers up, axes centred, fire released.
  void LetGo();

  // Whether a control can take a tap now: on screen and, for a button, interactable.
  static bool Reachable(SceneObject* control);

 private:
  struct Finger {
    Ref<SceneObject> control;
    int pointerId;
    Vec2 position;
  };
  int FreePointerId() const;
  std::vector<Finger> fingers_;
  bool driving_ = false;
  bool firing_ = false;
};

}  // namespace sc::app
