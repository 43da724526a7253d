// Steering schemes, aim sensitivity, idle-aim hints, the crosshair flash on a hit
// and the tank's auto-shoot toggle.
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/core/AssistSettings.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "game/ui/ingame/PlayerGunLink.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {

namespace {

void SetAll(const std::vector<Ref<SceneObject>>& list, bool on) {
  for (const auto& o : list)
    if (o) o->SetActive(on);
}

void Tint(const Ref<Image>& img, const Color& c) {
  if (img) img->color = c;
}

}  // namespace

// --- Steering schemes ("Controls": 0 buttons, 1 wheel, 2 tilt) -----------------------

void InGameUIManager::OnArrowControllerButton() {
  Prefs::SetInt(keys::Controls, 0);
  VehicleSceneManager::SetMobileControlMode(VehicleSceneManager::TouchButtons);
  ShowSchemeSelected(arrowsButton.get());
}

void InGameUIManager::OnWheelControllerButton() {
  VehicleSceneManager::SetMobileControlMode(VehicleSceneManager::SteeringWheel);
  Prefs::SetInt(keys::Controls, 1);
  ShowSchemeSelected(steeringButton.get());
}

void InGameUIManager::OnJoyStickControllerButton() {
  // The third scheme is tilt steering, not the kit's own joystick mode.
  Prefs::SetInt(keys::Controls, 2);
  VehicleSceneManager::SetMobileControlMode(VehicleSceneManager::Tilt);
  ShowSchemeSelected(analogButton.get());
}

void InGameUIManager::ShowSchemeSelected(Button* chosen) {
  for (Button* b : {arrowsButton.get(), steeringButton.get(), analogButton.get()}) {
    if (!b) continue;
    Image* img = dynamic_cast<Image*>(b->targetGraphic.get());
    if (!img) img = b->GetComponent<Image>();
    if (img) img->sprite = b == chosen ? controlsSelected : controlsDefault;
  }
}

// --- Aim sensitivity -------------------------------------------------------------------

void InGameUIManager::SetSensitivity(float value) {
  if (GunController* gun = PlayerGun()) gunlink::SetGunSensitivity(*gun, value);
  // A whole number, halves rounded away from zero (44.5 reads 45).
  if (SensitivityValue) SensitivityValue->SetText(std::to_string(std::lround(value)));
  Prefs::SetFloat(keys::CameraSensitivity, value);
}

void InGameUIManager::SetSensitivitySlider() {
  if (!object().activeInHierarchy() || !SensitivitySlider) return;
  float v = SensitivitySlider->value();
  SetSensitivity(v);
  if (GunController* gun = PlayerGun()) gunlink::SetGunSensitivity(*gun, v);
}

// --- Idle-aim hints --------------------------------------------------------------------

void InGameUIManager::ActivateTankHints() { SetAll(tankHints, true); }
void InGameUIManager::DeactiveateTankHints() { SetAll(tankHints, false); }
void InGameUIManager::ActivateAAHints() { SetAll(AAHints, true); }
void InGameUIManager::DeactivateAAHints() { SetAll(AAHints, false); }

// --- Crosshair flash -------------------------------------------------------------------

void InGameUIManager::OnBulletHit() { StartCoroutine(CrosshairColor()); }

Task InGameUIManager::CrosshairColor() {
  // Reduced flashes: a soft amber instead of a sharp red.
  const Color hit = AssistSettings::reducedFlash() ? Color{1, 0.75f, 0.45f, 1} : Color{1, 0, 0, 1};
  for (const Ref<Image>* i : {&tankCrosshair, &aaCrosshair, &tankBullet, &aaBullet}) Tint(*i, hit);
  co_await WaitForSeconds(0.5f);
  for (const Ref<Image>* i : {&tankCrosshair, &aaCrosshair, &tankBullet, &aaBullet}) Tint(*i, colors::White);
}

// --- Tank auto-shoot -------------------------------------------------------------------

void InGameUIManager::ToggleTankAutoShoot() {
  if (GameManager::Instance && GameManager::Instance->player) gunlink::ToggleAutoShoot(*GameManager::Instance->player);
}

void InGameUIManager::ZoomOutWhileAutoShoot() {
  if (AutoShootON) AutoShootON->SetActive(false);
  if (AutoShootOff) AutoShootOff->SetActive(true);
}

}  // namespace sc
