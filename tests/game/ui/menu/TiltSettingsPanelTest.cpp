// The tilt page: calibrate takes the lean held now as straight (and says so when
// there is no sensor), the sliders and invert change the steering and are stored.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/TiltSteering.h"
#include "engine/prefs/Prefs.h"
#include "game/ui/menu/TiltSettingsPanel.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Feeds made-up accelerometer readings to the tilt page and reads the steering back from its live
// text. SetUp wires the sliders to the panel's handlers as a scene would, then steps once to start
// it. A new reading or calibration shows in the live text after the next step, so the tests step
// before checking it, while labels and stored keys are checked straight after the call. Input is
// global and is reset on both sides of each test.
class TiltSettingsPanelTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Input::Reset();
    SceneObject* o = Make("TiltPanel");
    panel = o->AddComponent<TiltSettingsPanel>();
    panel->deadZoneSlider = Make("DeadZone", o)->AddComponent<Slider>();
    // The limits come from the settings' own constants and must be in place before a test sets a
    // value; 1.5 for the sensitivity, for example, has to lie within them.
    panel->deadZoneSlider->maxValue = TiltSettings::kMaxDeadZone;
    panel->sensitivitySlider = Make("Sensitivity", o)->AddComponent<Slider>();
    panel->sensitivitySlider->minValue = TiltSettings::kMinSensitivity;
    panel->sensitivitySlider->maxValue = TiltSettings::kMaxSensitivity;
    panel->deadZoneSlider->onValueChanged.Add([this](float) { panel->OnDeadZoneChanged(); });
    panel->sensitivitySlider->onValueChanged.Add([this](float) { panel->OnSensitivityChanged(); });
    panel->message = Make("Message", o)->AddComponent<Text>();
    panel->liveSteer = Make("Live", o)->AddComponent<Text>();
    panel->invertLabel = Make("Invert", o)->AddComponent<Text>();
    panel->sensitivityValue = Make("SensitivityValue", o)->AddComponent<Text>();
    Step();
  }
  void TearDown() override {
    Input::Reset();
    SceneFixture::TearDown();
  }
  TiltSettingsPanel* panel = nullptr;
};

TEST_F(TiltSettingsPanelTest, CalibrateMakesTheHeldLeanStraight) {
  panel->OnCalibrateButton();
  // No reading has been supplied since the reset, so calibrating must refuse and leave the centre
  // key unwritten.
  EXPECT_EQ(panel->message->text, "No tilt sensor on this device");
  EXPECT_FALSE(Prefs::HasKey("TiltCentre"));

  Input::SetAcceleration({0.3f, 0, -0.95f}, true);  // held tipped to the right
  Step();
  EXPECT_EQ(panel->liveSteer->text, "STEER +0.60") << "uncalibrated, that lean steers";
  panel->OnCalibrateButton();
  Step();
  EXPECT_EQ(panel->liveSteer->text, "STEER +0.00");
  EXPECT_FLOAT_EQ(Prefs::GetFloat("TiltCentre"), 0.3f);
  // The steering is measured from the stored centre: 0.2 - 0.3 is -0.1, which doubled gives -0.20.
  // The earlier +0.60 is 0.3 doubled with no centre taken off.
  Input::SetAcceleration({0.2f, 0, -0.95f}, true);
  Step();
  EXPECT_EQ(panel->liveSteer->text, "STEER -0.20") << "leaning back from there steers left";
}

TEST_F(TiltSettingsPanelTest, SlidersAndInvertAreAppliedAndStored) {
  // SetValue runs the wired handlers, which apply and store the value without a separate save
  // step.
  panel->deadZoneSlider->SetValue(0.1f);
  panel->sensitivitySlider->SetValue(1.5f);
  panel->OnInvertButton();
  EXPECT_FLOAT_EQ(Prefs::GetFloat("TiltDeadZone"), 0.1f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("TiltSensitivity"), 1.5f);
  EXPECT_EQ(Prefs::GetInt("TiltInvert"), 1);
  EXPECT_EQ(panel->invertLabel->text, "INVERT: ON");
  EXPECT_EQ(panel->sensitivityValue->text, "150%");
  Input::SetAcceleration({0.3f, 0, -0.95f}, true);
  Step();
  // (0.3 - 0.1) x 2 x 1.5, inverted.
  EXPECT_EQ(panel->liveSteer->text, "STEER -0.60");
  // A second press must store 0 again, so the button toggles rather than only switching inversion
  // on.
  panel->OnInvertButton();
  EXPECT_EQ(Prefs::GetInt("TiltInvert"), 0);
}

}  // namespace
}  // namespace sc
