// The interface's hand-offs to the player's gun: the sensitivity slider reaches
// the gun controller, its value becomes the aim sensitivity, and the auto-shoot
// toggle reaches the tank gun.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/missions/combat/GunController.h"
#include "game/missions/combat/TankShoot.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "game/ui/ingame/PlayerGunLink.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class PlayerGunLinkTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    BuildScope scope(scene());
    ui = Make("InGameUIManager")->AddComponent<InGameUIManager>();
    ui->SensitivitySlider = Make("Sensitivity")->AddComponent<Slider>();
    ui->SensitivitySlider->maxValue = 100;
    ui->SensitivityValue = Make("SensitivityValue")->AddComponent<Text>();
    gm = Make("GameManager")->AddComponent<GameManager>();
    gm->player = Make("Tank");
    tankGun = gm->player->AddComponent<TankShoot>();
    // The gun controller sits below the player and is off outside the gun view.
    gc = Make("Gun", gm->player)->AddComponent<GunController>();
    gc->SetEnabled(false);
  }
  InGameUIManager* ui = nullptr;
  GameManager* gm = nullptr;
  TankShoot* tankGun = nullptr;
  GunController* gc = nullptr;
};

TEST_F(PlayerGunLinkTest, TheTankStartHandsTheSliderToTheGun) {
  Prefs::SetFloat(keys::CameraSensitivity, 35);
  Step();
  ui->OnTankStart();
  EXPECT_EQ(gc->sensitivitySlider.get(), ui->SensitivitySlider.get());
  EXPECT_EQ(gc->sensitivityValue.get(), nullptr);  // the tank gets the slider alone
  ui->SetSensitivity(70);
  EXPECT_FLOAT_EQ(gc->mouseSensitivity, 70);
}

TEST_F(PlayerGunLinkTest, TheAntiAircraftStartHandsTheReadOutToo) {
  Step();
  ui->OnAAStart();
  EXPECT_EQ(gc->sensitivitySlider.get(), ui->SensitivitySlider.get());
  EXPECT_EQ(gc->sensitivityValue.get(), ui->SensitivityValue.get());
}

TEST_F(PlayerGunLinkTest, TheInterfaceTogglesTheTankGunsAutoShootSilently) {
  Step();
  ui->ToggleTankAutoShoot();
  EXPECT_TRUE(tankGun->isAutoShoot);
  ui->ToggleTankAutoShoot();
  EXPECT_FALSE(tankGun->isAutoShoot);
}

}  // namespace
}  // namespace sc
