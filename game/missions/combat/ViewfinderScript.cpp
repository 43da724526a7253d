/*
 * Copies the gun camera's rotation every frame and leaves the position alone.
 */
#include "game/missions/combat/ViewfinderScript.h"

namespace sc {

void ViewfinderScript::Update() {
  if (gunCam) transform().SetRotation(gunCam->transform().rotation());
}

}  // namespace sc
