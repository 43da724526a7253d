#pragma once
// The tilt page of the menu's settings: calibrate (hold the device as you play
// and tap: that lean becomes straight), the dead zone and sensitivity sliders,
// invert, and a live read-out of the steering the current lean gives. Every
// change is stored at once (TiltSteering).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Ui.h"

namespace sc {

class TiltSettingsPanel : public Behaviour {
 public:
  Ref<Slider> deadZoneSlider;     // 0 .. TiltSettings::kMaxDeadZone g
  Ref<Slider> sensitivitySlider;  // kMinSensitivity .. kMaxSensitivity
  Ref<Text> deadZoneValue;
  Ref<Text> sensitivityValue;
  Ref<Text> invertLabel;     // "INVERT: OFF" / "INVERT: ON"
  Ref<Text> message;         // calibration result
  Ref<Text> liveSteer;       // "STEER 0.42"
  float previewGain = 2.0f;  // the vehicles' usual tilt gain

  void OnCalibrateButton();
  void OnInvertButton();
  void OnDeadZoneChanged();
  void OnSensitivityChanged();

  void OnEnable() override;
  void Update() override;

 private:
  void Show();
};

}  // namespace sc
