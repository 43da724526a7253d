#include "game/core/AssistSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/Prefs.h"
#include "engine/ui/HudScale.h"
#include "engine/ui/TextScale.h"
#include "kits/camera/CameraImpulseSource.h"
#include "kits/vehicle/VehicleSceneManager.h"

namespace sc {

namespace {
constexpr const char* kAuto = "AutoAccelerate";
constexpr const char* kShake = "ReducedShake";
constexpr const char* kText = "TextScale";
constexpr const char* kHud = "HudScale";
constexpr const char* kColour = "ColourSafe";
constexpr const char* kFlash = "ReducedFlash";
constexpr const char* kToggle = "ToggleFire";

bool colourSafe_ = false;
bool reducedFlash_ = false;
AssistSettings::FireMode fireMode_ = AssistSettings::FireMode::Standard;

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

int AssistSettings::textScalePercent() { return static_cast<int>(std::lround(TextScale::scale() * 100.0f)); }

void AssistSettings::SetTextScalePercent(int percent) {
  percent = std::clamp(percent, 100, 150);
  Prefs::SetInt(kText, percent);
  TextScale::SetScale(float(percent) / 100.0f);
}

int AssistSettings::NextTextScale(int percent) {
  for (int step : kTextScaleSteps)
    if (step > percent) return step;
  return kTextScaleSteps[0];
}

int AssistSettings::hudScalePercent() { return static_cast<int>(std::lround(HudScale::scale() * 100.0f)); }

void AssistSettings::SetHudScalePercent(int percent) {
  percent = std::clamp(percent, 100, 150);
  Prefs::SetInt(kHud, percent);
  HudScale::SetScale(float(percent) / 100.0f);
}

int AssistSettings::NextHudScale(int percent) {
  for (int step : kHudScaleSteps)
    if (step > percent) return step;
  return kHudScaleSteps[0];
}

bool AssistSettings::colourSafe() { return colourSafe_; }

void AssistSettings::SetColourSafe(bool on) {
  Prefs::SetInt(kColour, on ? 1 : 0);
  colourSafe_ = on;
}

// Blue and orange stay apart for the common red-green deficiencies, and the low
// colour is much darker than the full one, so even a grey view tells them apart.
Color AssistSettings::BarFullColor() { return colourSafe_ ? Color{0.35f, 0.7f, 1, 1} : Color{0, 1, 0, 1}; }
Color AssistSettings::BarLowColor() { return colourSafe_ ? Color{0.75f, 0.3f, 0, 1} : Color{1, 0, 0, 1}; }

bool AssistSettings::reducedFlash() { return reducedFlash_; }
void AssistSettings::SetReducedFlash(bool on) {
  Prefs::SetInt(kFlash, on ? 1 : 0);
  reducedFlash_ = on;
}
float AssistSettings::FlashScale() { return reducedFlash_ ? kReducedFlash : 1.0f; }

// Red and green markers become orange and blue; the orange is lighter than the
// blue, and the shapes differ (chevron, circle), so neither hue nor brightness
// alone has to carry the meaning.
Color AssistSettings::EnemyMarkerColor() { return colourSafe_ ? Color{1, 0.6f, 0.1f, 1} : Color{1, 0.22f, 0.18f, 1}; }
Color AssistSettings::ObjectiveMarkerColor() {
  return colourSafe_ ? Color{0.25f, 0.55f, 1, 1} : Color{0.3f, 0.9f, 0.3f, 1};
}

AssistSettings::FireMode AssistSettings::fireMode() { return fireMode_; }
void AssistSettings::SetFireMode(FireMode mode) {
  Prefs::SetInt(kToggle, static_cast<int>(mode));
  fireMode_ = mode;
}

AssistSettings::FireMode AssistSettings::NextFireMode(FireMode mode) {
  switch (mode) {
    case FireMode::Standard:
      return FireMode::Toggle;
    case FireMode::Toggle:
      return FireMode::Hold;
    case FireMode::Hold:
      break;
  }
  return FireMode::Standard;
}

void AssistSettings::Load() {
  VehicleSceneManager::SetAutoAccelerate(Prefs::GetInt(kAuto, 0) == 1);
  ApplyShake(Prefs::GetInt(kShake, 0) == 1);
  const int text = Prefs::GetInt(kText, 100);
  TextScale::SetScale(text >= 100 && text <= 150 ? float(text) / 100.0f : 1.0f);
  const int hud = Prefs::GetInt(kHud, 100);
  HudScale::SetScale(hud >= 100 && hud <= 150 ? float(hud) / 100.0f : 1.0f);
  colourSafe_ = Prefs::GetInt(kColour, 0) == 1;
  reducedFlash_ = Prefs::GetInt(kFlash, 0) == 1;
  // Read as a number and checked before it becomes a mode: a damaged store never
  // yields a value outside the three.
  const int fire = Prefs::GetInt(kToggle, 0);
  fireMode_ = fire == 1 ? FireMode::Toggle : fire == 2 ? FireMode::Hold : FireMode::Standard;
}

}  // namespace sc
