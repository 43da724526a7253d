/*
 * Turns in the late update, scaled by frame time so frame rate doesn't matter.
 */
#include "game/components/RotateCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace sc {

void RotateCamera::LateUpdate() { transform().Rotate(math::Up, rotateSpeed * Time::deltaTime(), Space::Self); }

}  // namespace sc
