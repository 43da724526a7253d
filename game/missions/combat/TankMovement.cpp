/*
 * Update samples the inputs into two values that the other steps share: FixedUpdate moves the body
 * with them, and LateUpdate scrolls the track and runs the hint timer. isZoomed stops the body and
 * the scroll, but inputs are still read and the engine sound still follows them.
 */
#include "game/missions/combat/TankMovement.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/joystick/FloatingJoystick.h"

namespace sc {

void TankMovement::Awake() { rb = GetComponent<Rigidbody>(); }

void TankMovement::Start() {
  if (InGameUIManager* ui = InGameUIManager::Instance.get()) {
    floatingJoystick = ui->_JoyStick;
    ui->OnTankStart();
  }
  // The source's starting pitch doubles as the half-width: a pitch of 1 makes the first draw span
  // 0 to 2, clamped to 0.5 to 2.
  if (engineAudio) pitchRange = engineAudio->pitch;
}

void TankMovement::Update() {
  // Keyboard and joystick add up, so both together may exceed full stick.
  turnMovementValue = Input::GetAxis("Horizontal") + (floatingJoystick ? floatingJoystick->Horizontal() : 0.0f);
  MovementValue = Input::GetAxis("Vertical") + (floatingJoystick ? floatingJoystick->Vertical() : 0.0f);
  EngineAudio();
}

void TankMovement::EngineAudio() {
  if (!engineAudio) return;
  const bool idle = std::fabs(MovementValue) < 0.1f && std::fabs(turnMovementValue) < 0.1f;
  ClipRef next;
  // The clip itself records the current state, so Play runs only on a change and the loop is not
  // restarted every frame.
  if (idle && engineAudio->clip == engineMovingClip)
    next = engineIdleClip;
  else if (!idle && engineAudio->clip == engineIdleClip)
    next = engineMovingClip;
  else
    return;
  engineAudio->clip = next;
  // Each switch draws around the pitch the source has now, so the pitch wanders;
  // the band keeps it audible and playing forwards.
  const float p = engineAudio->pitch;
  engineAudio->pitch = math::Clamp(Random::Range(p - pitchRange, p + pitchRange), kMinPitch, kMaxPitch);
  engineAudio->Play();
}

void TankMovement::LateUpdate() {
  InGameUIManager* ui = InGameUIManager::Instance.get();
  if (isMoving && !isZoomed && MovementValue != 0) {
    // The offset comes from the clock, not from distance: at 2 s scroll is 12 for any stick value,
    // and only the sign of MovementValue picks the direction.
    const float scroll = 6.0f * Time::time();
    if (trackMaterial) trackMaterial->mainTextureOffset = {0, MovementValue > 0 ? x - scroll : x + scroll};
    if (ui) ui->hintTimer = 0;
  }
  if (!ui) return;
  // Turning on the spot neither advances nor clears the timer. TankShoot also sets it to 0, which
  // hides the hints below unless this line has raised it again.
  if (MovementValue == 0 && turnMovementValue == 0) ui->hintTimer += Time::deltaTime();
  if (ui->hintTimer > ui->hintInterval)
    ui->ActivateTankHints();
  else if (ui->hintTimer == 0)
    ui->DeactiveateTankHints();
}

void TankMovement::FixedUpdate() {
  if (isZoomed || !rb) return;
  const float dt = Time::fixedDeltaTime();
  // Scaled by the summed input: with moveSpeed 12, a sum of 2 drives at 24 units per second.
  rb->MovePosition(rb->position() + transform().forward() * (MovementValue * moveSpeed * dt));
  isMoving = true;
  rb->MoveRotation(rb->rotation() * math::Euler(0, turnMovementValue * turnSpeed * dt, 0));
}

void TankMovement::Zoom() {
  isZoomed = true;
  if (zoomCam) zoomCam->object().SetActive(true);
}

void TankMovement::UnZoom() {
  isZoomed = false;
  if (zoomCam) zoomCam->object().SetActive(false);
}

}  // namespace sc
