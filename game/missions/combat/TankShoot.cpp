#include "game/missions/combat/TankShoot.h"

#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/audio/AudioManager.h"
#include "game/core/AssistSettings.h"
#include "game/core/GameManager.h"
#include "game/missions/combat/EffectPool.h"
#include "game/missions/combat/EnemyHealth.h"
#include "game/missions/combat/GunController.h"
#include "game/missions/combat/TankLevelManager.h"
#include "game/ui/ingame/InGameUIManager.h"

namespace sc {
namespace {

void Show(const Ref<SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

void Play(const char* sound) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySfx(sound);
}

void ResetHintTimer() {
  if (InGameUIManager::Instance) InGameUIManager::Instance->hintTimer = 0;
}

}  // namespace

void TankShoot::Update() {
  if (isAutoShoot && shootTimer < 0) AutoShootRay("Enemy");
  shootTimer -= Time::deltaTime();
  if (shootTimer < 0) IsShooting = false;
  ReadTrigger();
}

void TankShoot::ReadTrigger() {
  // Only the gun view has a fire button, and the keys follow it; a paused game
  // takes no shot (its panel covers the button, not the keys).
  if (!gunView_ || Time::timeScale() <= 0) return;
  const bool pressed = Input::GetButtonDown("Fire1");
  switch (AssistSettings::fireMode()) {
    case AssistSettings::FireMode::Standard:
      if (pressed) Shoot();
      break;
    case AssistSettings::FireMode::Hold:
      // A press and release inside one frame still fires its one shell.
      if (pressed || Input::GetButton("Fire1")) Shoot();
      break;
    case AssistSettings::FireMode::Toggle:
      if (pressed) fireLatched_ = !fireLatched_;
      if (fireLatched_) Shoot();
      break;
  }
}

void TankShoot::OnShootCameraButton() {
  InGameUIManager* ui = InGameUIManager::Instance.get();
  if (ui) {
    Show(ui->tankPanel, false);
    Show(ui->dragPanel, true);
    Show(ui->tankShootPanel, true);
  }
  Show(tankFollowCam, false);
  // The sky camera rides the gun mount from now on, also after leaving the view.
  if (GameManager::Instance && GameManager::Instance->skyCam && tankShootCam) {
    Transform& sky = GameManager::Instance->skyCam->transform();
    sky.SetParent(&tankShootCam->transform());
    sky.SetPositionAndRotation(tankShootCam->transform().position(), tankShootCam->transform().rotation());
  }
  Show(tankShootCam, true);
  if (rb) rb->constraints = RigidbodyConstraints::FreezeAll;
  if (gc) gc->SetEnabled(true);
  if (ui) ui->hintTimer = 0;
  gunView_ = true;
  Play("OnAim");
}

void TankShoot::OnShootBackButton() {
  Play("OnAimEnd");
  InGameUIManager* ui = InGameUIManager::Instance.get();
  if (ui) {
    Show(ui->tankPanel, true);
    Show(ui->tankShootPanel, false);
    Show(ui->dragPanel, false);
  }
  Show(tankFollowCam, true);
  Show(tankShootCam, false);
  if (gc) gc->SetEnabled(false);
  if (ui) ui->hintTimer = 0;
  gunView_ = false;
  fireLatched_ = false;
  if (isAutoShoot) {
    isAutoShoot = false;
    if (ui) ui->ZoomOutWhileAutoShoot();
  }
}

bool TankShoot::CastRay() {
  hit = RaycastHit{};
  if (!shootPoint) return false;
  const Transform& p = shootPoint->transform();
  // The player's own hull never stops its shot (no enemy is on the player layer).
  const int mask = Layers::DefaultRaycastLayers & ~Layers::Mask(Layers::Player);
  return Physics::Raycast(p.position(), p.forward(), hit, rayDistance, mask) && hit.object;
}

void TankShoot::AutoShootRay(const std::string& enemyTag) {
  if (CastRay() && hit.object->CompareTag(enemyTag)) Shoot();
}

void TankShoot::Shoot() {
  if (IsShooting) return;
  shootTimer = shootInterval;
  Play("TankShoot");
  const Quat aim = tankShootCam ? tankShootCam->transform().rotation() : transform().rotation();
  if (fakeBullet && projectileSpawnPoint)
    EffectPool::Spawn(fakeBullet, projectileSpawnPoint->transform().position(), aim);
  ResetHintTimer();
  IsShooting = true;
  Fire("Enemy");
  // A push for one physics step; the frozen body of the gun view does not move.
  if (rb) rb->AddForce(transform().forward() * -kRecoilForce, ForceMode::Force);
}

void TankShoot::Fire(const std::string& enemyTag) {
  if (!CastRay() || !hit.object->CompareTag(enemyTag)) return;
  SceneObject* enemy = hit.object;
  EnemyHealth* health = enemy->GetComponent<EnemyHealth>();
  if (!health) return;  // an "Enemy" without hit points counts as a miss
  // Without a tank level there is no count to end, so every hit is an ordinary one.
  TankLevelManager* level = GameManager::Instance ? GameManager::Instance->activeTankLevel.get() : nullptr;
  const bool lastEnemy = level && level->remainingEnemies <= 1;
  if (health->health <= kFinalShotHealth && lastEnemy) {
    FinalShot(*enemy);
    return;
  }
  const Quat aim = tankShootCam ? tankShootCam->transform().rotation() : transform().rotation();
  if (bullet && projectileSpawnPoint) EffectPool::Spawn(bullet, projectileSpawnPoint->transform().position(), aim);
  if (explosionParticle) EffectPool::Spawn(explosionParticle, hit.point, Quat(1, 0, 0, 0));
  health->TakeDamage();
  if (InGameUIManager::Instance) InGameUIManager::Instance->OnBulletHit();
}

void TankShoot::FinalShot(SceneObject& enemy) {
  Rigidbody* body = hit.rigidbody ? hit.rigidbody : enemy.GetComponent<Rigidbody>();
  if (body) body->SetKinematic(true);
  // The sky camera stays where the gun view had it and watches the shell go.
  if (GameManager::Instance && GameManager::Instance->skyCam)
    GameManager::Instance->skyCam->transform().SetParent(&transform(), true);
  if (InGameUIManager::Instance) InGameUIManager::Instance->AllUIOff();
  isAutoShoot = false;
  gunView_ = false;
  fireLatched_ = false;
  if (finalShell && projectileSpawnPoint) {
    const Quat aim = tankShootCam ? tankShootCam->transform().rotation() : transform().rotation();
    SceneObject* shell = Instantiate(finalShell, projectileSpawnPoint->transform().position(), aim);
    if (shell) shell->transform().LookAt(enemy.transform().position());
  }
  Play("FinalFIre");
  Show(tankShootCam, false);
  Time::SetTimeScale(1);
}

void TankShoot::OnAutoShootButton() {
  isAutoShoot = !isAutoShoot;
  if (InGameUIManager::Instance) InGameUIManager::Instance->ButtonClick();
}

}  // namespace sc
