#pragma once
// The player's tank gun. It switches between the driving view and the gun view,
// fires one shell per reload, decides by one ray from the muzzle whether the shot
// hits an enemy, and stages the final shot's cinematic when the last enemy is
// about to fall: the last enemy at 60 hit points or less is not damaged by the ray
// but by the final shell, followed by the sky camera on the tank.
//
// Reload: a shot sets shootTimer to shootInterval; the gun is loaded again in the
// first frame shootTimer has fallen below 0. shootTimer keeps falling between
// shots, which is what lets auto-shoot fire at once when a target shows up.
//
// The trigger is the "Fire1" button: a finger on the HUD's fire button holds it
// (TouchButtonInput), as do the fire key and the pad's fire button. It is read
// only in the gun view and not while the game is paused, by the fire mode of
// the assists (AssistSettings::FireMode): standard fires one shell a press;
// hold fires again each time the gun has reloaded while the trigger is held;
// toggle starts that repeated fire with one press and stops it with the next.
// Leaving the gun view and the final shot stop a toggled stream, as they stop
// auto-shoot.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"

namespace sc {

struct Template;
class GunController;

class TankShoot : public Behaviour {
 public:
  Ref<SceneObject> tankFollowCam;  // driving camera rig, on outside the gun view
  Ref<SceneObject> tankShootCam;   // gun-view camera mount; orients every shell
  Ref<SceneObject> shootPoint;     // origin of both rays, along its forward axis
  Ref<SceneObject> projectileSpawnPoint;
  const Template* fakeBullet = nullptr;  // the visible shell of every shot
  const Template* bullet = nullptr;      // spawned in addition on an ordinary hit
  const Template* explosionParticle = nullptr;
  const Template* finalShell = nullptr;  // its impact destroys the last enemy
  bool IsShooting = false;               // unloaded, from a shot until the reload ran out
  float shootInterval = 2.5f;            // seconds
  float shootTimer = 0;                  // seconds; keeps falling below 0 between shots
  Ref<GunController> gc;                 // enabled only in the gun view
  Ref<Rigidbody> rb;                     // the tank's body
  bool isAutoShoot = false;
  RaycastHit hit;  // last hit of either ray; only read in the call that cast it
  float rayDistance = 400;

  // Hit points at or below which the last enemy gets the final shot.
  static constexpr int kFinalShotHealth = 60;
  static constexpr float kRecoilForce = 100;  // newtons for one physics step

  void Update() override;
  void OnShootCameraButton();
  void OnShootBackButton();
  void Shoot();
  void Fire(const std::string& enemyTag);
  void AutoShootRay(const std::string& enemyTag);
  void OnAutoShootButton();
  // Toggle fire: on from a press to the next one.
  bool fireLatched() const { return fireLatched_; }

 private:
  void ReadTrigger();
  bool CastRay();
  void FinalShot(SceneObject& enemy);

  bool gunView_ = false;
  bool fireLatched_ = false;
};

}  // namespace sc
