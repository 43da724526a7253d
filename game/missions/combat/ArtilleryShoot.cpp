#include "game/missions/combat/ArtilleryShoot.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/AssistSettings.h"
#include "game/core/GameManager.h"
#include "game/missions/combat/ArtilleryButtonPressed.h"
#include "game/missions/combat/EnemyHealth.h"
#include "game/missions/combat/ObjectPool.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "kits/camera/CameraImpulseSource.h"
#include "kits/camera/VirtualCamera.h"

namespace sc {

void ArtilleryShoot::Awake() {
  // The gun is the player object of its level; the interface finds the gun
  // controller through it when the level starts.
  if (GameManager::Instance) GameManager::Instance->player = &object();
}

void ArtilleryShoot::Start() {
  gunTemp = kColdTemp;
  stopShooting = true;
  SetFOV();
  bulletSource = GetComponent<AudioSource>();
}

void ArtilleryShoot::Update() {
  if (AssistSettings::toggleFire()) {
    if (Input::GetButtonDown("Fire1")) stopShooting = !stopShooting;
  } else {
    if (Input::GetButtonDown("Fire1")) stopShooting = false;
    if (Input::GetButtonUp("Fire1")) stopShooting = true;
  }

  if (isAutoShoot && ButtonInteractable()) {
    AutoShootRay("Enemy");
    Mute(false);
  } else {
    Mute(true);
  }
  if (heatImage) heatImage->SetFillAmount(std::clamp(gunTemp * 0.125f, 0.0f, 1.0f));
  Shoot();
  // No cap: a gun cooling from just below 8 may end slightly above it.
  if (gunTemp < kColdTemp) gunTemp += Time::deltaTime();
  if (gunTemp > kUnlockTemp) SetButtonUsable(true);
  if (gunTemp < 0) {
    stopShooting = true;
    SetButtonUsable(false);
    if (InGameUIManager::Instance) InGameUIManager::Instance->OverHeatDisplay();
  }
}

void ArtilleryShoot::Shoot() {
  if (!(gunTemp > 0) || stopShooting) {
    Mute(true);
    return;
  }
  gunTemp -= bulletTimerCost;
  if (InGameUIManager::Instance) InGameUIManager::Instance->hintTimer = 0;
  if (Time::deltaTime() >= kLongFrame) return;
  Mute(false);
  LaunchTracer(shootParticle1);
  LaunchTracer(shootParticle2);
  if (shootParticle1) shootParticle1->Play();
  if (shootParticle2) shootParticle2->Play();
  if (impulseSource) impulseSource->GenerateImpulse();
  Fire("Enemy");
}

void ArtilleryShoot::LaunchTracer(ParticleSystem* from) {
  // An exhausted pool skips the tracer; the shot itself still counts.
  if (!from || !ObjectPool::SharedInstance) return;
  SceneObject* tracer = ObjectPool::SharedInstance->GetPooledObject();
  if (!tracer) return;
  tracer->transform().SetPositionAndRotation(from->transform().position(), from->transform().rotation());
  tracer->SetActive(true);
}

bool ArtilleryShoot::CastRay() {
  hit = RaycastHit{};
  if (!shootPoint) return false;
  const Transform& p = shootPoint->transform();
  // The gun's own emplacement never stops its rounds (no enemy is on the player layer).
  const int mask = Layers::DefaultRaycastLayers & ~Layers::Mask(Layers::Player);
  return Physics::Raycast(p.position(), p.forward(), hit, rayDistance, mask) && hit.object;
}

void ArtilleryShoot::Fire(const std::string& enemyTag) {
  if (!CastRay() || !hit.object->CompareTag(enemyTag)) return;
  EnemyHealth* enemy = hit.object->GetComponent<EnemyHealth>();
  if (!enemy || enemy->health <= 0) return;
  enemy->TakeDamage();
  if (InGameUIManager::Instance) InGameUIManager::Instance->OnBulletHit();
}

void ArtilleryShoot::AutoShootRay(const std::string& enemyTag) {
  // Empty sky keeps the trigger as it is: a stream that started on an aircraft
  // runs on until a non-enemy hit, the trigger or an overheat stops it.
  if (CastRay()) stopShooting = !hit.object->CompareTag(enemyTag);
}

void ArtilleryShoot::OnAutoShootButton() {
  isAutoShoot = !isAutoShoot;
  if (InGameUIManager::Instance) InGameUIManager::Instance->ButtonClick();
}

void ArtilleryShoot::SetFOV() {
  if (!object().activeInHierarchy() || !FOVslider) return;
  if (shootingCamera) shootingCamera->lensFieldOfView = FOVslider->value();
  if (skyCam) skyCam->fieldOfView = FOVslider->value();
}

void ArtilleryShoot::FovSlider(float value) {
  if (shootingCamera) shootingCamera->lensFieldOfView = value;
}

void ArtilleryShoot::ShakeCamera() {
  if (impulseSource) impulseSource->GenerateImpulse();
}

bool ArtilleryShoot::ButtonInteractable() const { return artilleryShootButton && artilleryShootButton->interactable; }

void ArtilleryShoot::SetButtonUsable(bool usable) {
  if (!artilleryShootButton) return;
  artilleryShootButton->interactable = usable;
  if (auto* pressed = artilleryShootButton->GetComponent<ArtilleryButtonPressed>()) pressed->SetEnabled(usable);
}

void ArtilleryShoot::Mute(bool mute) {
  if (bulletSource) bulletSource->mute = mute;
}

}  // namespace sc
