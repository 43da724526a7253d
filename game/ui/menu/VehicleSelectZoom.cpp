/*
 * Switches the listed objects off on pointer down and all on again on pointer up, whatever their
 * state before.
 */
#include "game/ui/menu/VehicleSelectZoom.h"

namespace sc {

void VehicleSelectZoom::OnPointerDown(PointerEventData&) {
  for (auto& b : vehicelSelectButtons)
    if (b) b->SetActive(false);
}

void VehicleSelectZoom::OnPointerUp(PointerEventData&) {
  for (auto& b : vehicelSelectButtons)
    if (b) b->SetActive(true);
}

}  // namespace sc
