/*
 * Ends the level on the player's first entry. OnJeepLevelComplete is reached through
 * FinishSequence after the delay, or directly when there is no finish camera. Both paths then
 * share the win report and the stopping of the vehicle.
 */
#include "game/missions/driving/JeepEnd.h"

#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {

void JeepEnd::OnTriggerEnter(Collider& other) {
  // A vehicle with several colliders finishes once; opponents pass through.
  if (!other.object().CompareTag("Player") || hasEntered) return;
  if (CompleteCam) {
    StartCoroutine(FinishSequence());
    if (stopEffect) stopEffect->SetActive(false);
    if (vehicleCamera) vehicleCamera->SetActive(false);
    CompleteCam->SetActive(true);
    if (salutingSoldier) salutingSoldier->SetActive(true);
  } else if (InGameUIManager::Instance) {
    InGameUIManager::Instance->OnJeepLevelComplete();
  }
  // Reported at the finish itself, so the result does not wait for the delayed panel.
  if (GameManager::Instance) GameManager::Instance->OnJeepClear();
  triggeringCar = &other.object();
  hasEntered = true;
  if (CarController* car = VehicleSceneManager::activePlayerVehicle()) {
    car->KillEngine();
    // Killing the engine leaves the car its momentum; a kinematic body no longer responds to
    // forces.
    if (Rigidbody* rb = car->rigidbody()) rb->SetKinematic(true);
  }
  if (InGameUIManager::Instance && InGameUIManager::Instance->vehicleControlsPanel)
    InGameUIManager::Instance->vehicleControlsPanel->SetActive(false);
}

Task JeepEnd::FinishSequence() {
  co_await WaitForSeconds(delay);
  // The instance is looked up after the wait, as it may have changed in the meantime.
  if (InGameUIManager::Instance) InGameUIManager::Instance->OnJeepLevelComplete();
}

}  // namespace sc
