/*
 * Finds the player's horn afresh on every event instead of storing it, so no reference to an old
 * vehicle is kept, and does nothing when there is no vehicle or horn.
 */
#include "game/audio/CarHornButton.h"

#include "engine/core/SceneObject.h"
#include "game/audio/CarHorn.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {

CarHorn* CarHornButton::PlayerHorn() {
  CarController* car = VehicleSceneManager::activePlayerVehicle();
  return car ? car->object().GetComponentInChildren<CarHorn>(true) : nullptr;
}

void CarHornButton::OnPointerDown(PointerEventData&) {
  if (CarHorn* horn = PlayerHorn()) horn->PlayHorn();
}

void CarHornButton::OnPointerUp(PointerEventData&) {
  if (CarHorn* horn = PlayerHorn()) horn->StopHorn();
}

void CarHornButton::OnDisable() {
  // Runs on every disable, held or not, because no pressed state is kept.
  if (CarHorn* horn = PlayerHorn()) horn->StopHorn();
}

}  // namespace sc
