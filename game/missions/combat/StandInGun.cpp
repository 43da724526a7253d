/*
 * Each frame turns the aim axes into turret yaw and barrel pitch, then checks the trigger and may
 * cast one damaging ray. Outside callers find the gun through the player object held by
 * GameManager, which Awake can set to this object. SetTrigger only stores a flag, which the next
 * Update reads when holdToFire is set. The reload timer gates every shot, whoever calls Fire.
 */
#include "game/missions/combat/StandInGun.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/missions/combat/StandInTarget.h"

namespace sc {

void StandInGun::Awake() {
  if (registerAsPlayer && GameManager::Instance) GameManager::Instance->player = &object();
}

void StandInGun::Start() {
  if (!viewCamera) return;
  // The gun looks through its own camera; the vehicle follow camera has nothing
  // to follow in a gun level.
  if (GameManager::Instance && GameManager::Instance->vehicleCamera)
    GameManager::Instance->vehicleCamera->SetActive(false);
  viewCamera->object().SetActive(true);
  viewCamera->SetEnabled(true);
}

StandInGun* StandInGun::OfPlayer() {
  if (!GameManager::Instance || !GameManager::Instance->player) return nullptr;
  return GameManager::Instance->player->GetComponentInChildren<StandInGun>();
}

void StandInGun::Update() {
  reload_ -= Time::deltaTime();
  // With aimSpeed 40, an axis value of 1 turns the gun 4 degrees in that frame; frame time plays
  // no part.
  yaw_ += Input::GetAxis("Mouse X") * aimSpeed * 0.1f;
  pitch_ = math::Clamp(pitch_ - Input::GetAxis("Mouse Y") * aimSpeed * 0.1f, minPitch, maxPitch);
  if (turret) turret->transform().SetLocalRotation(math::Euler(0, yaw_, 0));
  if (barrel) barrel->transform().SetLocalRotation(math::Euler(pitch_, 0, 0));
  bool fire = holdToFire ? (triggerHeld_ || Input::GetButton("Fire1")) : Input::GetButtonDown("Fire1");
  if (fire && Time::timeScale() > 0) Fire();
}

void StandInGun::Fire() {
  if (reload_ > 0 || !muzzle) return;
  // Set before the ray is cast, so a miss costs a full reload too.
  reload_ = reloadTime;
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx("TankShoot");
  const Transform& m = muzzle->transform();
  RaycastHit hit;
  // The gun's own vehicle never stops its shot.
  const int mask = Layers::DefaultRaycastLayers & ~Layers::Mask(Layers::Player);
  if (!Physics::Raycast(m.position(), m.forward(), hit, range, mask)) return;
  if (!hit.object) return;
  StandInTarget* target = hit.object->GetComponentInParent<StandInTarget>();
  // The target may sit on the body's object instead of on a parent of the collider that was hit.
  if (!target && hit.rigidbody) target = hit.rigidbody->object().GetComponent<StandInTarget>();
  if (target) target->Hit(damage);
}

}  // namespace sc
