/*
 * Registers the level's vehicle with both the game manager and the vehicle kit as the level wakes.
 */
#include "game/missions/driving/StandInDrivingLevel.h"

#include "game/core/GameManager.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {

void StandInDrivingLevel::Awake() {
  // Without a vehicle both registrations stay as they were.
  if (!vehicle) return;
  if (GameManager::Instance) GameManager::Instance->player = vehicle;
  if (auto* car = vehicle->GetComponent<CarController>()) VehicleSceneManager::SetActivePlayerVehicle(car);
}

}  // namespace sc
