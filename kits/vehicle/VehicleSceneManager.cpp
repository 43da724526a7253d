/*
 * Holds the player's car, the control scheme and the auto-accelerate switch in function-local
 * statics, reached through static getters and setters. They are built on first use, so callers
 * need no set-up order. Cameras are not registered here; ChangeCamera searches for them on each
 * call.
 */
#include "kits/vehicle/VehicleSceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleCamera.h"

namespace sc {
namespace {
Ref<CarController>& Active() {
  static Ref<CarController> car;
  return car;
}
bool& AutoAccelerate() {
  static bool on = false;
  return on;
}
int& Mode() {
  static int mode = VehicleSceneManager::TouchButtons;
  return mode;
}
}  // namespace

CarController* VehicleSceneManager::activePlayerVehicle() { return Active().get(); }

void VehicleSceneManager::SetActivePlayerVehicle(CarController* car) { Active() = Ref<CarController>(car); }

void VehicleSceneManager::ChangeCamera() {
  for (VehicleCamera* cam : Engine::FindObjectsOfType<VehicleCamera>())
    if (cam->isActiveAndEnabled()) cam->ChangeCamera();
}

int VehicleSceneManager::mobileControlMode() { return Mode(); }

void VehicleSceneManager::SetMobileControlMode(int mode) {
  // The check relies on the scheme constants running without gaps from TouchButtons to Joystick; a
  // new scheme outside that range would be refused.
  if (mode < TouchButtons || mode > Joystick) {
    Log::Warning("vehicle controls: no control scheme {}, keeping {}", mode, Mode());
    return;
  }
  Mode() = mode;
}

bool VehicleSceneManager::autoAccelerate() { return AutoAccelerate(); }

void VehicleSceneManager::SetAutoAccelerate(bool on) { AutoAccelerate() = on; }

}  // namespace sc
