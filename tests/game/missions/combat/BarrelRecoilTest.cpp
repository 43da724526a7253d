// The barrel's kick: back by the full distance in the frame of the shot, home
// again after the recovery time, and never moved by a gun that has not fired
// (the reload countdown sits at or below 0 then).
#include <gtest/gtest.h>

#include "game/missions/combat/BarrelRecoil.h"
#include "game/missions/combat/TankShoot.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class BarrelRecoilTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    BuildScope scope(scene());
    SceneObject* tank = Make("Tank");
    gun = tank->AddComponent<TankShoot>();
    gun->shootInterval = 2.5f;
    SceneObject* turret = Make("Turret", tank);
    barrel = Make("Barrel", turret);
    barrel->transform().SetLocalPosition({0, 0.4f, 1.2f});
    recoil = barrel->AddComponent<BarrelRecoil>();
    recoil->restPosition = {0, 0.4f, 1.2f};
  }
  float BackBy() const { return 1.2f - barrel->transform().localPosition().z; }
  TankShoot* gun = nullptr;
  SceneObject* barrel = nullptr;
  BarrelRecoil* recoil = nullptr;
};

TEST_F(BarrelRecoilTest, KicksBackOnAShotAndReturnsWithinTheRecoveryTime) {
  Step(3);
  EXPECT_FLOAT_EQ(BackBy(), 0) << "no shot yet";
  gun->Shoot();
  Step();
  EXPECT_GT(BackBy(), 0.8f * recoil->kickDistance);
  const float early = BackBy();
  StepSeconds(0.15f);
  EXPECT_LT(BackBy(), early);
  EXPECT_GT(BackBy(), 0);
  StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(BackBy(), 0);
  EXPECT_FLOAT_EQ(barrel->transform().localPosition().y, 0.4f);
}

TEST_F(BarrelRecoilTest, KickEasesFromFullToNone) {
  const struct { float since, kick; } cases[] = {{0, 1}, {0.175f, 0.25f}, {0.35f, 0}, {1, 0}, {-0.1f, 0}};
  for (const auto& c : cases) EXPECT_NEAR(recoil->Kick(c.since), c.kick, 1e-5f) << c.since;
}

}  // namespace
}  // namespace sc
