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

constexpr float kCrosshairFlashSeconds = 0.5f;  // scaled seconds a hit keeps the crosshair red
constexpr double kFlashEndSlack = 1e-6;         // the task scheduler's own slack on a timed wait

// In double, as a scaled wait keeps its end: the flash ends where a wait of 0.5 s would.
double FlashEnd() { return static_cast<double>(Time::time()) + static_cast<double>(kCrosshairFlashSeconds); }

void TintCrosshair(InGameUIManager& ui, const Color& c) {
  for (const Ref<Image>* i : {&ui.tankCrosshair, &ui.aaCrosshair, &ui.tankBullet, &ui.aaBullet}) Tint(*i, c);
}

// Reduced flashes: a soft amber instead of a sharp red.
Color HitColor() { return AssistSettings::reducedFlash() ? Color{1, 0.75f, 0.45f, 1} : Color{1, 0, 0, 1}; }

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

void InGameUIManager::OnBulletHit() {
  if (crosshairFlashRunning && object().activeInHierarchy()) {
    // The running sequence ends this flash too, after the ones before it.
    TintCrosshair(*this, HitColor());
    crosshairFlashEnds.push_back(FlashEnd());
    return;
  }
  StartCoroutine(CrosshairColor());  // on an inactive interface: one line, no flash
}

void InGameUIManager::OnDisable() {
  // Switching the object off stops its sequences, CrosshairColor with them, but the
  // stopped sequence is only taken down later in the frame: the pending flashes are
  // dropped now, so a hit after switching back on starts a sequence of its own.
  // (A manager whose component alone was disabled first gets no call here; its
  // list then goes when the stopped sequence is taken down.)
  if (object().activeInHierarchy()) return;  // the component alone: sequences run on
  ++crosshairFlashRun;
  crosshairFlashRunning = false;
  crosshairFlashEnds.clear();
}

Task InGameUIManager::CrosshairColor() {
  // One sequence for every pending flash: a sequence per hit would need a frame and
  // a record for each hit of the last half second while the gun streams hits; this
  // one keeps a single pair. The list is this start's until the sequence ends or is
  // stopped (its object switched off): the guard then lets the next hit start anew.
  struct Owner {
    Ref<InGameUIManager> ui;  // a Ref: the frame may go after the manager
    int run;
    ~Owner() {
      InGameUIManager* u = ui.get();
      if (!u || u->crosshairFlashRun != run) return;
      u->crosshairFlashRunning = false;
      u->crosshairFlashEnds.clear();
    }
  };
  const Owner owner{this, ++crosshairFlashRun};
  crosshairFlashRunning = true;
  crosshairFlashEnds.clear();
  TintCrosshair(*this, HitColor());
  crosshairFlashEnds.push_back(FlashEnd());
  while (!crosshairFlashEnds.empty()) {
    // The same test as a scaled wait of 0.5 s started at the hit.
    co_await WaitUntil(
        [this] { return crosshairFlashEnds.empty() || Time::time() >= crosshairFlashEnds.front() - kFlashEndSlack; });
    size_t ended = 0;
    while (ended < crosshairFlashEnds.size() && Time::time() >= crosshairFlashEnds[ended] - kFlashEndSlack) ++ended;
    crosshairFlashEnds.erase(crosshairFlashEnds.begin(),
                             crosshairFlashEnds.begin() + static_cast<std::ptrdiff_t>(ended));
    TintCrosshair(*this, colors::White);
  }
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
