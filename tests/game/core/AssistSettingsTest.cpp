// Assists: each toggle is stored and applied at once, read back at start-up,
// and a stored value other than 0 or 1 reads as off.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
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
  AssistSettings::Load();
  EXPECT_FALSE(AssistSettings::autoAccelerate());
  EXPECT_FALSE(AssistSettings::reducedShake());
}

}  // namespace
}  // namespace sc
