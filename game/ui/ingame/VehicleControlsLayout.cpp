/*
 * Matches the vehicle kit's control mode against two schemes and shows the object of the one that
 * fits, if any.
 */
#include "game/ui/ingame/VehicleControlsLayout.h"

#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {

namespace {
// Apply runs every frame, so SetActive is called only on a change.
void Show(const Ref<SceneObject>& o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

void VehicleControlsLayout::Apply() {
  int mode = VehicleSceneManager::mobileControlMode();
  Show(steerButtons, mode == VehicleSceneManager::TouchButtons);
  Show(steeringWheel, mode == VehicleSceneManager::SteeringWheel);
}

}  // namespace sc
