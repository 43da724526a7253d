/*
 * Turns finger presses into named input buttons, with a count of holders per name shared by all
 * touch buttons. A press adds one and Release takes it back, and the input goes up only at zero:
 * with two "Gas" buttons held, letting go of one leaves the count at 1 and the input down.
 */
#include "kits/vehicle/VehicleTouchButton.h"

#include <algorithm>
#include <map>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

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
  ShowPressed(true);
}

void VehicleTouchButton::OnPointerUp(PointerEventData&) { Release(); }

// A button hidden or removed while held lets go, so the car does not keep going.
void VehicleTouchButton::OnDisable() { Release(); }
void VehicleTouchButton::OnDestroy() { Release(); }

void VehicleTouchButton::Release() {
  // Pointer up, disable and destroy can all arrive for one press; this guard gives the hold back
  // just once.
  if (!pressed_) return;
  pressed_ = false;
  ShowPressed(false);
  int& n = Holders()[heldName_];
  n = n > 0 ? n - 1 : 0;
  if (n == 0) Input::SetButton(heldName_, false);
}

void VehicleTouchButton::ShowPressed(bool held) {
  Graphic* g = GetComponent<Graphic>();
  Transform& t = transform();
  if (held) {
    restScale_ = t.localScale();
    t.SetLocalScale(restScale_ * pressedScale);
    if (!g) return;
    restColor_ = g->color;
    const float k = pressedLight;
    // With pressedLight 0.45, a channel at 0.2 rises to 0.2 + 0.8 x 0.45 = 0.56.
    g->color = {math::Lerp(restColor_.r, 1.0f, k), math::Lerp(restColor_.g, 1.0f, k), math::Lerp(restColor_.b, 1.0f, k),
                std::max(restColor_.a, 0.8f)};
  } else {
    t.SetLocalScale(restScale_);
    if (g) g->color = restColor_;
  }
}

}  // namespace sc
