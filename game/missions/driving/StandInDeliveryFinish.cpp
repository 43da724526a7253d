/*
 * Ends a driving level in two stages: the trigger reports the win and freezes the vehicle at once,
 * while a coroutine waits to open the closing panel.
 */
#include "game/missions/driving/StandInDeliveryFinish.h"

#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {

void StandInDeliveryFinish::OnTriggerEnter(Collider& other) {
  // A vehicle with several colliders reaches the zone once.
  if (!other.object().CompareTag("Player") || hasEntered_) return;
  hasEntered_ = true;
  triggeringCar = &other.object();
  StartCoroutine(FinishSequence());
  if (GameManager::Instance) GameManager::Instance->OnJeepClear();
  if (CarController* car = VehicleSceneManager::activePlayerVehicle()) {
    car->KillEngine();
    // A kinematic body ignores forces, so the vehicle stops here instead of coasting on with its
    // engine off.
    if (Rigidbody* rb = car->rigidbody()) rb->SetKinematic(true);
  }
  if (InGameUIManager::Instance && InGameUIManager::Instance->vehicleControlsPanel)
    InGameUIManager::Instance->vehicleControlsPanel->SetActive(false);
}

Task StandInDeliveryFinish::FinishSequence() {
  co_await WaitForSeconds(delay);
  // Looked up after the wait, because the manager clears Instance when its scene goes.
  if (InGameUIManager::Instance) InGameUIManager::Instance->OnJeepLevelComplete();
}

}  // namespace sc
