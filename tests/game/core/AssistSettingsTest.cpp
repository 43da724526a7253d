// Assists: each toggle is stored and applied at once, read back at start-up,
// and a stored value other than 0 or 1 reads as off.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/ui/HudScale.h"
#include "engine/ui/TextScale.h"
#include "game/core/AssistSettings.h"
#include "kits/camera/CameraImpulseSource.h"
#include "kits/vehicle/VehicleSceneManager.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class AssistSettingsTest : public test::SceneFixture {};

TEST_F(AssistSettingsTest, TogglesAreStoredAppliedAndReadBack) {
  AssistSettings::SetAutoAccelerate(true);
  AssistSettings::SetReducedShake(true);
  EXPECT_TRUE(VehicleSceneManager::autoAccelerate());
  EXPECT_FLOAT_EQ(CameraImpulseSource::shakeScale(), AssistSettings::kReducedShake);
  EXPECT_EQ(Prefs::GetInt("AutoAccelerate"), 1);
  EXPECT_EQ(Prefs::GetInt("ReducedShake"), 1);

  VehicleSceneManager::SetAutoAccelerate(false);  // a new run starts with the kits' defaults
  CameraImpulseSource::SetShakeScale(1);
  AssistSettings::Load();
  EXPECT_TRUE(AssistSettings::autoAccelerate());
  EXPECT_TRUE(AssistSettings::reducedShake());

  AssistSettings::SetReducedShake(false);
  EXPECT_FLOAT_EQ(CameraImpulseSource::shakeScale(), 1);
}

TEST_F(AssistSettingsTest, DamagedValuesReadAsOff) {
  Prefs::SetInt("AutoAccelerate", 7);
  Prefs::SetString("ReducedShake", "yes");
  Prefs::SetInt("ColourSafe", -1);
  Prefs::SetInt("ReducedFlash", 2);
  Prefs::SetString("ToggleFire", "on");
  AssistSettings::Load();
  EXPECT_FALSE(AssistSettings::autoAccelerate());
  EXPECT_FALSE(AssistSettings::reducedShake());
  EXPECT_FALSE(AssistSettings::colourSafe());
  EXPECT_FALSE(AssistSettings::reducedFlash());
  EXPECT_FALSE(AssistSettings::toggleFire());
}

TEST_F(AssistSettingsTest, NewTogglesAreStoredAndReadBack) {
  AssistSettings::SetColourSafe(true);
  AssistSettings::SetReducedFlash(true);
  AssistSettings::SetToggleFire(true);
  EXPECT_FLOAT_EQ(AssistSettings::FlashScale(), AssistSettings::kReducedFlash);
  AssistSettings::SetColourSafe(false);  // only the store survives a restart
  AssistSettings::SetReducedFlash(false);
  AssistSettings::SetToggleFire(false);
  Prefs::SetInt("ColourSafe", 1);
  Prefs::SetInt("ReducedFlash", 1);
  Prefs::SetInt("ToggleFire", 1);
  AssistSettings::Load();
  EXPECT_TRUE(AssistSettings::colourSafe());
  EXPECT_TRUE(AssistSettings::reducedFlash());
  EXPECT_TRUE(AssistSettings::toggleFire());
  AssistSettings::SetColourSafe(false);
  AssistSettings::SetReducedFlash(false);
  AssistSettings::SetToggleFire(false);
  EXPECT_FLOAT_EQ(AssistSettings::FlashScale(), 1);
}

// One fire mode for both guns, under the key the toggle had: 0 and 1 keep their
// meaning, 2 is the tank's hold-to-repeat; anything else reads as standard.
TEST_F(AssistSettingsTest, TheFireModeIsStoredReadBackAndDamagedValuesReadAsStandard) {
  using Mode = AssistSettings::FireMode;
  struct Case {
    int stored;
    Mode want;
  };
  for (Case c : {Case{0, Mode::Standard}, Case{1, Mode::Toggle}, Case{2, Mode::Hold}, Case{3, Mode::Standard},
                 Case{-1, Mode::Standard}}) {
    Prefs::SetInt("ToggleFire", c.stored);
    AssistSettings::Load();
    EXPECT_EQ(AssistSettings::fireMode(), c.want) << c.stored;
    EXPECT_EQ(AssistSettings::toggleFire(), c.want == Mode::Toggle) << c.stored;
  }
  Prefs::SetFloat("ToggleFire", 2.0f);
  AssistSettings::Load();
  EXPECT_EQ(AssistSettings::fireMode(), Mode::Standard);

  // The settings row cycles standard -> toggle -> hold -> standard, stored at once.
  Mode m = Mode::Standard;
  for (int want : {1, 2, 0}) {
    m = AssistSettings::NextFireMode(m);
    AssistSettings::SetFireMode(m);
    EXPECT_EQ(Prefs::GetInt("ToggleFire"), want);
  }
  EXPECT_EQ(m, Mode::Standard);
}

// The text scale in percent: what is stored and what a restart reads back; the
// engine's scale follows. Outside 100..150 is damage and reads as 100.
TEST_F(AssistSettingsTest, TextScaleIsStoredClampedAndDamagedValuesReadAsFullSize) {
  struct Case {
    int set, stored;
  };
  for (Case c : {Case{100, 100}, Case{125, 125}, Case{150, 150}, Case{90, 100}, Case{400, 150}}) {
    AssistSettings::SetTextScalePercent(c.set);
    EXPECT_EQ(Prefs::GetInt("TextScale"), c.stored) << c.set;
    EXPECT_FLOAT_EQ(TextScale::scale(), float(c.stored) / 100) << c.set;
  }
  struct Loaded {
    int stored, read;
  };
  for (Loaded c : {Loaded{125, 125}, Loaded{150, 150}, Loaded{151, 100}, Loaded{0, 100}, Loaded{-5, 100}}) {
    Prefs::SetInt("TextScale", c.stored);
    AssistSettings::Load();
    EXPECT_EQ(AssistSettings::textScalePercent(), c.read) << c.stored;
  }
  Prefs::SetString("TextScale", "huge");
  AssistSettings::Load();
  EXPECT_EQ(AssistSettings::textScalePercent(), 100);
  // The settings row cycles 100, 125, 150 and back; an odd stored value goes to the next step.
  EXPECT_EQ(AssistSettings::NextTextScale(100), 125);
  EXPECT_EQ(AssistSettings::NextTextScale(125), 150);
  EXPECT_EQ(AssistSettings::NextTextScale(150), 100);
  EXPECT_EQ(AssistSettings::NextTextScale(130), 150);
  TextScale::SetScale(1);
}

// The HUD scale keeps its own key beside the text scale: set, stored, applied to
// the engine's HUD groups at once, read back, damage read as 100, and neither
// scale moves the other.
TEST_F(AssistSettingsTest, HudScaleIsStoredApartFromTextScaleAndDamagedValuesReadAsFullSize) {
  AssistSettings::SetTextScalePercent(125);
  struct Case {
    int set, stored;
  };
  for (Case c : {Case{100, 100}, Case{150, 150}, Case{125, 125}, Case{99, 100}, Case{151, 150}}) {
    AssistSettings::SetHudScalePercent(c.set);
    EXPECT_EQ(Prefs::GetInt("HudScale"), c.stored) << c.set;
    EXPECT_FLOAT_EQ(HudScale::scale(), float(c.stored) / 100) << c.set;
    EXPECT_EQ(AssistSettings::textScalePercent(), 125);
  }
  HudScale::SetScale(1);  // a new run starts at 100% until the store is read
  AssistSettings::Load();
  EXPECT_EQ(AssistSettings::hudScalePercent(), 150);
  EXPECT_EQ(AssistSettings::textScalePercent(), 125);
  for (int damaged : {151, 99, 0, -150, 1500}) {
    Prefs::SetInt("HudScale", damaged);
    AssistSettings::Load();
    EXPECT_EQ(AssistSettings::hudScalePercent(), 100) << damaged;
  }
  Prefs::SetString("HudScale", "large");
  AssistSettings::Load();
  EXPECT_EQ(AssistSettings::hudScalePercent(), 100);
  EXPECT_EQ(AssistSettings::NextHudScale(100), 125);
  EXPECT_EQ(AssistSettings::NextHudScale(150), 100);
  EXPECT_EQ(AssistSettings::NextHudScale(110), 125);
}

}  // namespace
}  // namespace sc
