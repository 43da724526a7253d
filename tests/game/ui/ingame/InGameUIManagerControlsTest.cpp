// Steering schemes, the sensitivity read-out and the crosshair flash.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "game/core/PrefKeys.h"
#include "kits/vehicle/VehicleSceneManager.h"
#include "tests/game/ui/ingame/InGameRig.h"

namespace sc {
namespace {

class ControlsTest : public test::InGameFixture {
 protected:
  void TearDown() override {
    VehicleSceneManager::SetMobileControlMode(VehicleSceneManager::TouchButtons);
    InGameFixture::TearDown();
  }
  Button* SchemeButton(const std::string& name) {
    SceneObject* o = Make(name);
    auto* img = o->AddComponent<Image>();
    img->sprite = "as-built";
    auto* b = o->AddComponent<Button>();
    b->targetGraphic = img;
    return b;
  }
  std::string Look(const Ref<Button>& b) { return static_cast<Image*>(b->targetGraphic.get())->sprite; }
  void BuildSchemes() {
    BuildScope scope(scene());
    BuildUi(false);
    ui->arrowsButton = SchemeButton("Arrows");
    ui->steeringButton = SchemeButton("Wheel");
    ui->analogButton = SchemeButton("Tilt");
    ui->controlsSelected = "on";
    ui->controlsDefault = "off";
  }
};

TEST_F(ControlsTest, TheSavedSchemeIsAppliedAtSceneStart) {
  struct Case {
    int stored;
    const char *arrows, *wheel, *tilt;
    int kitMode;  // the vehicle kit's mode afterwards
  };
  const Case cases[] = {
      {0, "on", "off", "off", VehicleSceneManager::TouchButtons},
      {1, "off", "on", "off", VehicleSceneManager::SteeringWheel},
      {2, "off", "off", "on", VehicleSceneManager::Tilt},  // tilt, not the kit's joystick
      // An unknown scheme applies nothing: the kit keeps the mode it had.
      {3, "as-built", "as-built", "as-built", VehicleSceneManager::Joystick},
  };
  for (const Case& c : cases) {
    Engine::Reset();
    VehicleSceneManager::SetMobileControlMode(VehicleSceneManager::Joystick);
    Prefs::SetInt(keys::Controls, c.stored);
    BuildSchemes();
    Step();
    EXPECT_EQ(Look(ui->arrowsButton), c.arrows) << c.stored;
    EXPECT_EQ(Look(ui->steeringButton), c.wheel) << c.stored;
    EXPECT_EQ(Look(ui->analogButton), c.tilt) << c.stored;
    EXPECT_EQ(Prefs::GetInt(keys::Controls), c.stored);
    EXPECT_EQ(VehicleSceneManager::mobileControlMode(), c.kitMode) << c.stored;
  }
}

TEST_F(ControlsTest, ChoosingASchemeStoresItAndLightsOnlyItsButton) {
  BuildSchemes();
  Step();
  ui->OnJoyStickControllerButton();
  EXPECT_EQ(Prefs::GetInt(keys::Controls), 2);
  EXPECT_EQ(VehicleSceneManager::mobileControlMode(), VehicleSceneManager::Tilt);
  EXPECT_EQ(Look(ui->analogButton), "on");
  EXPECT_EQ(Look(ui->arrowsButton), "off");
  ui->OnWheelControllerButton();
  EXPECT_EQ(Prefs::GetInt(keys::Controls), 1);
  EXPECT_EQ(VehicleSceneManager::mobileControlMode(), VehicleSceneManager::SteeringWheel);
  EXPECT_EQ(Look(ui->steeringButton), "on");
  EXPECT_EQ(Look(ui->analogButton), "off");
}

TEST_F(ControlsTest, SensitivityReadsAsAWholeNumberAndIsStoredExactly) {
  struct Case {
    float value;
    const char* shown;
  };
  BuildUi(false);
  ui->SensitivityValue = TextObj("Value");
  Step();
  for (Case c : {Case{44.6f, "45"}, Case{44.4f, "44"}, Case{44.5f, "45"}, Case{100.0f, "100"}}) {
    ui->SetSensitivity(c.value);
    EXPECT_EQ(ui->SensitivityValue->text, c.shown) << c.value;
    EXPECT_FLOAT_EQ(Prefs::GetFloat(keys::CameraSensitivity), c.value);
  }
}

TEST_F(ControlsTest, TheSliderReachesTheReadOutThroughItsHandler) {
  Slider* slider = nullptr;
  {
    BuildScope scope(scene());
    BuildUi(false);
    ui->SensitivityValue = TextObj("Value");
    slider = Make("Slider")->AddComponent<Slider>();
    slider->minValue = 10;
    slider->maxValue = 100;
    InGameUIManager* u = ui;
    slider->onValueChanged.Add([u](float) { u->SetSensitivitySlider(); });
    ui->SensitivitySlider = slider;
  }
  Step();
  slider->SetValue(72.3f);
  EXPECT_EQ(ui->SensitivityValue->text, "72");
  EXPECT_FLOAT_EQ(Prefs::GetFloat(keys::CameraSensitivity), 72.3f);

  ui->object().SetActive(false);
  slider->SetValue(20);
  EXPECT_EQ(ui->SensitivityValue->text, "72") << "ignored while the interface is inactive";
}

TEST_F(ControlsTest, CrosshairFlashesRedAndTheFirstHitTurnsItWhite) {
  BuildUi(false);
  ui->tankCrosshair = ImageObj("TankCross");
  ui->aaCrosshair = ImageObj("AACross");
  ui->tankBullet = ImageObj("TankBullet");
  ui->aaBullet = ImageObj("AABullet");
  Step();
  const Color red{1, 0, 0, 1};
  ui->OnBulletHit();
  for (auto* i : {&ui->tankCrosshair, &ui->aaCrosshair, &ui->tankBullet, &ui->aaBullet}) EXPECT_EQ((*i)->color, red);
  StepSeconds(0.3f);
  ui->OnBulletHit();
  StepSeconds(0.25f);
  EXPECT_EQ(ui->tankCrosshair->color, colors::White) << "0.55 s after the first hit its flash has ended";
  StepSeconds(0.3f);
  EXPECT_EQ(ui->aaBullet->color, colors::White);
}

}  // namespace
}  // namespace sc
