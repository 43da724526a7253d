#include "game/components/CameraMove.h"

#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "kits/camera/DollyCart.h"

namespace sc {

void CameraMove::Update() {
  // Mouse button 0 also reports the first finger.
  if (!Input::GetMouseButton(0)) return;
  const Vec2 p = Input::mousePosition();
  Difference = {p.x, p.y, 0};
  DollyCart* cart = dollyCart ? dollyCart->GetComponent<DollyCart>() : nullptr;
  if (!cart || rotateLimit <= 0) return;
  const int half = Screen::width() / 2;
  // A press exactly on the middle column changes nothing.
  if (p.x > half && cart->speed < maxRotateSpeed) cart->speed += rotateSpeed;
  if (p.x < half && cart->speed > -maxRotateSpeed) cart->speed -= rotateSpeed;
}

}  // namespace sc
