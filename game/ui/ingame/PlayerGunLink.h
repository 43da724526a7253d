#pragma once
// The interface's hand-offs to the player's gun: the sensitivity slider and its
// read-out for the gun controller, the aim sensitivity itself, and the tank gun's
// auto-shoot flag. They are the only places that touch the gun classes, so the
// gun modes' controllers plug in here.
#include <string>

namespace sc {

class SceneObject;
class GunController;
class Slider;
class Text;

namespace gunlink {

// The gun controller on the player object or its children, or null.
GunController* FindGun(SceneObject& player);
void GiveSensitivityControls(GunController& gun, Slider* slider, Text* value);
void SetGunSensitivity(GunController& gun, float value);
// Inverts the auto-shoot flag of the player's tank gun, if it carries one.
void ToggleAutoShoot(SceneObject& player);

}  // namespace gunlink
}  // namespace sc
