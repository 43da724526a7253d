#include "kits/vehicle/VehicleTouchButton.h"

#include <map>

#include "engine/input/Input.h"

namespace sc {
namespace {
std::map<std::string, int>& Holders() {
  static std::map<std::string, int> holders;
  return holders;
}
}  // namespace

void VehicleTouchButton::OnPointerDown(PointerEventData&) {
  if (pressed_ || inputName.empty()) return;
  pressed_ = true;
  heldName_ = inputName;
  ++Holders()[heldName_];
  Input::SetButton(heldName_, true);
}

void VehicleTouchButton::OnPointerUp(PointerEventData&) { Release(); }

// A button hidden or removed while held lets go, so the car does not keep going.
void VehicleTouchButton::OnDisable() { Release(); }
void VehicleTouchButton::OnDestroy() { Release(); }

void VehicleTouchButton::Release() {
  if (!pressed_) return;
  pressed_ = false;
  int& n = Holders()[heldName_];
  n = n > 0 ? n - 1 : 0;
  if (n == 0) Input::SetButton(heldName_, false);
}

}  // namespace sc
