/*
 * Copies the camera's rotation rather than aiming at its position, so the bar stays parallel to
 * the screen.
 */
#include "game/missions/combat/HealthBarRotateAroundCamera.h"

#include "engine/core/SceneObject.h"

namespace sc {

void HealthBarRotateAroundCamera::Start() { cam = Camera::main(); }

void HealthBarRotateAroundCamera::Update() {
  if (cam) transform().SetRotation(cam->transform().rotation());
}

}  // namespace sc
