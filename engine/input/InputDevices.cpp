#include "engine/input/InputDevices.h"

namespace sc {
namespace {
struct State {
  // A phone starts with the screen under the thumbs; the first key or pad press
  // takes over.
  InputDevice last = InputDevice::Touch;
  bool padLost = false;  // set by the event, seen by the updates of that frame
};
State& S() {
  static State s;
  return s;
}
}  // namespace

InputDevice InputDevices::lastUsed() { return S().last; }
void InputDevices::Used(InputDevice d) { S().last = d; }

bool InputDevices::padLost() { return S().padLost; }
void InputDevices::PadRemoved() {
  S().padLost = true;
  // Whoever plays on does it with the screen or the keys; the screen is the
  // safe guess until a key says otherwise.
  if (S().last == InputDevice::Pad) S().last = InputDevice::Touch;
}

// Events arrive before the frame's updates, so a removal is seen by exactly one
// frame's updates.
void InputDevices::EndFrame() { S().padLost = false; }

void InputDevices::Reset() { S() = State{}; }

}  // namespace sc
