/*
 * Lets the player tune tilt steering and see the result live. OnEnable fills the controls from the
 * shared settings; each handler changes those settings, saves them at once and, except for
 * calibration, redraws the read-outs through Show. Update feeds the current lean through the same
 * settings, so a change shows in the preview without further steps.
 */
#include "game/ui/menu/TiltSettingsPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/TiltSteering.h"

namespace sc {

namespace {
// `fmt` must hold exactly one floating-point conversion. Longer results are cut to 47 characters,
// as snprintf keeps room for the terminator.
std::string Fixed(const char* fmt, float v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, fmt, double(v));
  return buf;
}
}  // namespace

void TiltSettingsPanel::OnEnable() {
  const TiltSettings s = TiltSteering::settings();
  // Set without notifying: opening the page changes nothing that is stored.
  if (deadZoneSlider) deadZoneSlider->SetValueWithoutNotify(s.deadZone);
  if (sensitivitySlider) sensitivitySlider->SetValueWithoutNotify(s.sensitivity);
  if (message) message->SetText("");
  Show();
}

void TiltSettingsPanel::Show() {
  const TiltSettings& s = TiltSteering::settings();
  if (deadZoneValue) deadZoneValue->SetText(Fixed("%.2f g", s.deadZone));
  // The factor is shown as whole percent: 1.25 reads "125%".
  if (sensitivityValue) sensitivityValue->SetText(Fixed("%.0f%%", s.sensitivity * 100));
  if (invertLabel) invertLabel->SetText(s.invert ? "INVERT: ON" : "INVERT: OFF");
}

void TiltSettingsPanel::OnCalibrateButton() {
  // Without a sensor the lean is the keyboard's stand-in: nothing to calibrate.
  if (!Input::hasAccelerometer()) {
    if (message) message->SetText("No tilt sensor on this device");
    return;
  }
  // Uses the lean at the moment of the tap, and saves only after the calibration has been applied.
  TiltSteering::Calibrate(Input::acceleration().x);
  TiltSteering::Save();
  if (message) message->SetText("Straight set: hold it like this to drive ahead");
}

void TiltSettingsPanel::OnInvertButton() {
  TiltSteering::settings().invert = !TiltSteering::settings().invert;
  TiltSteering::Save();
  Show();
}

void TiltSettingsPanel::OnDeadZoneChanged() {
  if (!deadZoneSlider) return;
  // The clamp keeps the setting within its limits whatever range the slider was given.
  TiltSteering::settings().deadZone = std::clamp(deadZoneSlider->value(), 0.0f, TiltSettings::kMaxDeadZone);
  TiltSteering::Save();
  Show();
}

void TiltSettingsPanel::OnSensitivityChanged() {
  if (!sensitivitySlider) return;
  TiltSteering::settings().sensitivity =
      std::clamp(sensitivitySlider->value(), TiltSettings::kMinSensitivity, TiltSettings::kMaxSensitivity);
  TiltSteering::Save();
  Show();
}

void TiltSettingsPanel::Update() {
  if (!liveSteer) return;
  const float steer = TiltSteering::Steer(Input::acceleration().x, previewGain);
  // The plus flag prints a sign for both directions, so half steer reads "+0.50" or "-0.50".
  liveSteer->SetText(Fixed("STEER %+.2f", steer));
}

}  // namespace sc
