// A stop volume freezes the player's tank for good, without the gun view or any
// enemy, and removes itself.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/missions/combat/StopTanksOnCollision.h"
#include "game/missions/combat/TankMovement.h"
#include "game/ui/ingame/InGameUIManager.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Drives a tank along +z into a trigger volume by holding the vertical axis, once with the Player
// tag and once without. Each test builds the volume and the tank, steps once, then sets the axis.
class StopTanksOnCollisionTest : public test::SceneFixture {
 protected:
  void TearDown() override {
    // The axis is static state that outlives the scene, so a held value would drive the next
    // test's tank.
    Input::Reset();
    SceneFixture::TearDown();
  }
  TankMovement* Tank(const std::string& tag) {
    BuildScope scope(scene());
    SceneObject* tank = Make("Tank");
    tank->SetTag(tag);
    // There is no ground in the scene, so gravity would pull the tank down past the volume.
    tank->AddComponent<Rigidbody>()->useGravity = false;
    tank->AddComponent<BoxCollider>()->size = {3, 2, 6};
    auto* move = tank->AddComponent<TankMovement>();
    move->moveSpeed = 10;
    return move;
  }
  void Volume() {
    BuildScope scope(scene());
    ui = Make("InGameUIManager")->AddComponent<InGameUIManager>();
    ui->tankShootPanel = Make("TankShootPanel");
    ui->tankShootPanel->SetActive(false);
    stop = Make("StopVolume");
    stop->transform().SetPosition({0, 0, 8});
    // The trigger spans z 7 to 9; the hull reaches 3 ahead of the tank's origin, so they meet at
    // about z = 4.
    auto* box = stop->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {10, 4, 2};
    stop->AddComponent<StopTanksOnCollision>();
  }
  InGameUIManager* ui = nullptr;
  // A Ref, because the volume destroys itself mid-test and the Ref then tests false, where a raw
  // pointer would dangle.
  Ref<SceneObject> stop;
};

TEST_F(StopTanksOnCollisionTest, ThePlayersTankStopsForTheRestOfTheLevel) {
  Volume();
  TankMovement* move = Tank("Player");
  Step();
  Input::SetAxis("Vertical", 1);
  StepSeconds(1.5f);
  EXPECT_TRUE(move->isZoomed);
  EXPECT_FALSE(stop);  // fired once and removed itself
  EXPECT_FALSE(ui->tankShootPanel->activeSelf());
  const float z = move->transform().position().z;
  EXPECT_LT(z, 9);
  // The axis is still held at 1, so standing still here shows that input no longer moves the tank.
  StepSeconds(1);
  EXPECT_NEAR(move->transform().position().z, z, 1e-4f);
}

TEST_F(StopTanksOnCollisionTest, AnythingElsePassesThrough) {
  Volume();
  TankMovement* move = Tank("Untagged");
  Step();
  Input::SetAxis("Vertical", 1);
  StepSeconds(1.5f);
  EXPECT_FALSE(move->isZoomed);
  EXPECT_TRUE(stop);
  // Past 12 the rear of the hull, 3 behind the origin, has cleared the volume's far face at 9.
  EXPECT_GT(move->transform().position().z, 12);
}

}  // namespace
}  // namespace sc
