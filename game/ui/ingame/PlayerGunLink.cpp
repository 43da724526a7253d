#include "game/ui/ingame/PlayerGunLink.h"

namespace sc::gunlink {

// The levels' guns are still the stand-ins of the gameplay scene, which aim at a
// fixed speed and have no auto-shoot: no player carries a gun controller yet, so
// there is nothing to hand the slider to and nothing to toggle.
GunController* FindGun(SceneObject&) { return nullptr; }
void GiveSensitivityControls(GunController&, Slider*, Text*) {}
void SetGunSensitivity(GunController&, float) {}
void ToggleAutoShoot(SceneObject&) {}

}  // namespace sc::gunlink
