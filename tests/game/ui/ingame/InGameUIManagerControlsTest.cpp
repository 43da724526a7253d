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

// The crosshair flash: every hit tints the four icons red and its own flash ends
// 0.5 s of scaled time later, whatever hits came in between.
class CrosshairTest : public ControlsTest {
 protected:
  const Color red{1, 0, 0, 1};
  void BuildCrosshair() {
    BuildUi(false);
    ui->tankCrosshair = ImageObj("TankCross");
    ui->aaCrosshair = ImageObj("AACross");
    ui->tankBullet = ImageObj("TankBullet");
    ui->aaBullet = ImageObj("AABullet");
    Step();
  }
  bool AllAre(const Color& c) const {
    for (auto* i : {&ui->tankCrosshair, &ui->aaCrosshair, &ui->tankBullet, &ui->aaBullet})
      if ((*i)->color != c) return false;
    return true;
  }
};

TEST_F(CrosshairTest, FlashesRedAndTheFirstHitTurnsItWhite) {
  BuildCrosshair();
  ui->OnBulletHit();
  EXPECT_TRUE(AllAre(red));
  StepSeconds(0.3f);
  ui->OnBulletHit();
  StepSeconds(0.25f);
  EXPECT_EQ(ui->tankCrosshair->color, colors::White) << "0.55 s after the first hit its flash has ended";
  StepSeconds(0.3f);
  EXPECT_EQ(ui->aaBullet->color, colors::White);
}

TEST_F(CrosshairTest, AHitAfterTheFlashesEndedFlashesForItsOwnHalfSecond) {
  BuildCrosshair();
  ui->OnBulletHit();
  StepSeconds(0.6f);
  ASSERT_TRUE(AllAre(colors::White));
  for (int round = 0; round < 3; ++round) {
    ui->OnBulletHit();
    EXPECT_TRUE(AllAre(red)) << round;
    StepSeconds(0.45f);
    EXPECT_TRUE(AllAre(red)) << round << ": 0.45 s after the hit";
    StepSeconds(0.1f);
    EXPECT_TRUE(AllAre(colors::White)) << round << ": 0.55 s after the hit";
  }
}

TEST_F(CrosshairTest, AStreamOfHitsEndsEveryFlashInTurn) {
  // One hit a frame, as the anti-aircraft gun lands them: from 0.5 s on, the flash
  // of the hit half a second back ends in the same frame as a new one starts, so
  // every frame ends white; each flash still ends at its own time. 240 frames a
  // second keeps more flashes pending at once than the list has room for at first.
  for (float fps : {60.0f, 240.0f}) {
    SCOPED_TRACE(fps);
    BuildCrosshair();
    const float dt = 1.0f / fps;
    const int halfSecond = static_cast<int>(fps / 2);
    for (int frame = 0; frame < 3 * halfSecond; ++frame) {
      ui->OnBulletHit();
      ASSERT_TRUE(AllAre(red)) << frame;
      Step(1, dt);
      // (The frames at the half second itself are left to the clock's rounding.)
      if (frame < halfSecond - 2) {
        ASSERT_TRUE(AllAre(red)) << "after frame " << frame;
      } else if (frame > halfSecond) {
        ASSERT_TRUE(AllAre(colors::White)) << "after frame " << frame;
      }
    }
    // The stream stops: the last hit's flash was still pending and ends on time.
    ui->OnBulletHit();
    StepSeconds(0.45f, dt);
    EXPECT_FALSE(AllAre(red)) << "older flashes of the stream ended under it";
    StepSeconds(0.1f, dt);
    EXPECT_TRUE(AllAre(colors::White));
    ui->OnBulletHit();
    EXPECT_TRUE(AllAre(red)) << "a new hit after the stream";
    StepSeconds(0.55f, dt);
    EXPECT_TRUE(AllAre(colors::White));
    Engine::Reset();
  }
}

TEST_F(CrosshairTest, AFrozenGameHoldsTheFlashUntilItRunsAgain) {
  // A hit in the frame the level ends (the fail panel freezes scaled time): the
  // flash waits on scaled time like any other.
  BuildCrosshair();
  ui->OnBulletHit();
  StepSeconds(0.2f);
  ui->LevelFailed();
  ui->OnBulletHit();
  StepSeconds(2.0f);
  EXPECT_TRUE(AllAre(red)) << "no scaled time passes behind the fail panel";
  Time::SetTimeScale(1);
  StepSeconds(0.35f);
  EXPECT_TRUE(AllAre(colors::White));
}

TEST_F(CrosshairTest, SwitchingTheInterfaceOffStopsItsFlashesAndTheNextHitStartsAfresh) {
  BuildCrosshair();
  ui->OnBulletHit();
  StepSeconds(0.2f);
  ui->object().SetActive(false);
  StepSeconds(0.5f);
  EXPECT_TRUE(AllAre(red)) << "the flash stopped with its object, as a sequence does";
  ui->OnBulletHit();  // on the inactive interface: nothing starts
  for (auto* i : {&ui->tankCrosshair, &ui->aaCrosshair, &ui->tankBullet, &ui->aaBullet}) (*i)->color = colors::White;
  ui->OnBulletHit();
  EXPECT_TRUE(AllAre(colors::White)) << "an inactive interface shows no flash";

  // Off and on again inside one frame, then a hit before the stopped sequence is gone.
  ui->object().SetActive(true);
  ui->OnBulletHit();
  ui->object().SetActive(false);
  ui->object().SetActive(true);
  ui->OnBulletHit();
  EXPECT_TRUE(AllAre(red));
  StepSeconds(0.45f);
  EXPECT_TRUE(AllAre(red));
  StepSeconds(0.1f);
  EXPECT_TRUE(AllAre(colors::White)) << "the hit after switching on ends its own flash";
}

}  // namespace
}  // namespace sc
