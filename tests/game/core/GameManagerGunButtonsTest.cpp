// The gun buttons of the tank and anti-aircraft HUDs forward to the player's gun,
// and do nothing when the player object carries none.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/missions/combat/ArtilleryShoot.h"
#include "game/missions/combat/TankShoot.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Calls the button methods of the game manager and watches the gun, the aim panel and the sky
// camera. SetUp builds the manager with a player that carries no gun; each test adds the gun it
// needs or leaves it out.
class GameManagerGunButtonsTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // The scope lasts to the end of SetUp, so the creation callbacks find every reference already
    // set.
    BuildScope scope(scene());
    ui = Make("InGameUIManager")->AddComponent<InGameUIManager>();
    ui->tankShootPanel = Make("TankShootPanel");
    ui->tankShootPanel->SetActive(false);
    gm = Make("GameManager")->AddComponent<GameManager>();
    gm->skyCam = Make("SkyCam");
    sky = gm->skyCam->AddComponent<Camera>();
    // 55 differs from both aim values, 40 and 60, so any change by a button is visible.
    sky->fieldOfView = 55;
    gm->player = Make("Player");
  }
  InGameUIManager* ui = nullptr;
  GameManager* gm = nullptr;
  Camera* sky = nullptr;
};

TEST_F(GameManagerGunButtonsTest, TheTankButtonsReachTheTankGun) {
  auto* gun = gm->player->AddComponent<TankShoot>();
  Step();
  gm->_TankAim();
  EXPECT_TRUE(ui->tankShootPanel->activeSelf());
  EXPECT_FLOAT_EQ(sky->fieldOfView, 40);
  gm->_Shoot();
  EXPECT_TRUE(gun->IsShooting);
  gm->_TankAimBack();
  EXPECT_FALSE(ui->tankShootPanel->activeSelf());
  // Leaving the aim sets 60 and does not restore the earlier 55.
  EXPECT_FLOAT_EQ(sky->fieldOfView, 60);
}

TEST_F(GameManagerGunButtonsTest, WithoutATankGunTheTankButtonsDoNothing) {
  Step();
  gm->_TankAim();
  gm->_Shoot();
  EXPECT_FALSE(ui->tankShootPanel->activeSelf());
  EXPECT_FLOAT_EQ(sky->fieldOfView, 55);
  gm->_TankAimBack();
  EXPECT_FLOAT_EQ(sky->fieldOfView, 55);
  // Next the player itself is missing, which both guns' buttons must also survive.
  gm->player = nullptr;
  gm->_TankAim();
  gm->ArtilleryShoot();
  EXPECT_FLOAT_EQ(sky->fieldOfView, 55);
}

TEST_F(GameManagerGunButtonsTest, TheArtilleryButtonIsOneFiringAttempt) {
  ArtilleryShoot* gun;
  {
    BuildScope scope(scene());
    // The gun registers itself as the player object when it is created.
    gun = Make("AAGun")->AddComponent<ArtilleryShoot>();
  }
  ASSERT_EQ(gm->player.get(), &gun->object());
  Step();
  gun->stopShooting = false;
  // Read after the frame, so that the difference below is the cost of the attempt alone.
  const float t = gun->gunTemp;
  gm->ArtilleryShoot();
  // A second attempt in the same call would take bulletTimerCost twice.
  EXPECT_NEAR(gun->gunTemp, t - gun->bulletTimerCost, 1e-5f);
}

}  // namespace
}  // namespace sc
