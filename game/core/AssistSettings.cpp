#include "game/core/AssistSettings.h"

#include "engine/prefs/Prefs.h"
#include "kits/camera/CameraImpulseSource.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {

namespace {
constexpr const char* kAuto = "AutoAccelerate";
constexpr const char* kShake = "ReducedShake";

void ApplyShake(bool reduced) { CameraImpulseSource::SetShakeScale(reduced ? AssistSettings::kReducedShake : 1.0f); }
}  // namespace

bool AssistSettings::autoAccelerate() { return VehicleSceneManager::autoAccelerate(); }
bool AssistSettings::reducedShake() { return CameraImpulseSource::shakeScale() < 1.0f; }

void AssistSettings::SetAutoAccelerate(bool on) {
  Prefs::SetInt(kAuto, on ? 1 : 0);
  VehicleSceneManager::SetAutoAccelerate(on);
}

void AssistSettings::SetReducedShake(bool on) {
  Prefs::SetInt(kShake, on ? 1 : 0);
  ApplyShake(on);
}

void AssistSettings::Load() {
  VehicleSceneManager::SetAutoAccelerate(Prefs::GetInt(kAuto, 0) == 1);
  ApplyShake(Prefs::GetInt(kShake, 0) == 1);
}

}  // namespace sc
