// The stand-in gun: one ray per shot from the muzzle, a reload between shots, and
// the target's on-destroyed hook raised once when its hit points run out. Its own
// vehicle (the Player layer) never stops the shot.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "game/missions/combat/StandInGun.h"
#include "game/missions/combat/StandInTarget.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class StandInGunTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    BuildScope scope(scene());
    SceneObject* tank = Make("Tank");
    tank->SetLayer(Layers::Player);
    auto* hull = tank->AddComponent<BoxCollider>();
    hull->size = {3, 2, 8};  // reaches past the muzzle
    SceneObject* muzzle = Make("Muzzle", tank);
    muzzle->transform().SetLocalPosition({0, 1, 2});
    gun = tank->AddComponent<StandInGun>();
    gun->muzzle = muzzle;
    gun->reloadTime = 1;
    SceneObject* enemy = Make("Enemy");
    enemy->transform().SetPosition({0, 1, 60});
    enemy->AddComponent<BoxCollider>()->size = {3, 3, 3};
    target = enemy->AddComponent<StandInTarget>();
    target->hitPoints = 2;
    target->onEnemyDestroyed.Add([this] { ++downs; });
  }
  StandInGun* gun = nullptr;
  StandInTarget* target = nullptr;
  int downs = 0;
};

TEST_F(StandInGunTest, ShotsWaitForTheReloadAndTheTargetFallsOnce) {
  Step();
  gun->Fire();
  gun->Fire();  // still reloading
  EXPECT_FLOAT_EQ(target->hitPoints, 1);
  StepSeconds(1.1f);
  gun->Fire();
  EXPECT_TRUE(target->destroyed());
  EXPECT_EQ(downs, 1);
  target->Hit(5);  // a hit on the wreck changes nothing
  EXPECT_EQ(downs, 1);
}

TEST_F(StandInGunTest, AShotAtNothingMisses) {
  gun->muzzle->transform().SetLocalRotation(math::Euler(0, 90, 0));
  Step();
  gun->Fire();
  EXPECT_FLOAT_EQ(target->hitPoints, 2);
}

}  // namespace
}  // namespace sc
