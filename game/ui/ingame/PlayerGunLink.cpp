#include "game/ui/ingame/PlayerGunLink.h"

#include "engine/core/SceneObject.h"
#include "game/missions/combat/GunController.h"
#include "game/missions/combat/TankShoot.h"

namespace sc::gunlink {

// The gun controller is disabled outside the tank's gun view, so it is looked up
// whatever its enabled flag; only objects that are active count.
GunController* FindGun(SceneObject& player) { return player.GetComponentInChildren<GunController>(); }

void GiveSensitivityControls(GunController& gun, Slider* slider, Text* value) {
  gun.sensitivitySlider = slider;
  // The tank gets the slider alone; its read-out stays as the scene set it.
  if (value) gun.sensitivityValue = value;
}

void SetGunSensitivity(GunController& gun, float value) { gun.mouseSensitivity = value; }

void ToggleAutoShoot(SceneObject& player) {
  if (auto* gun = player.GetComponentInChildren<TankShoot>()) gun->isAutoShoot = !gun->isAutoShoot;
}

}  // namespace sc::gunlink
