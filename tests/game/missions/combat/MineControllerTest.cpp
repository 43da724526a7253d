// A mine on the route: the player's vehicle sets it off once; 0.1 s later the
// vehicle is pinned with its engine on fire, 1.5 s after that it is released (the
// fire stays), and the mine is gone 1.4 s after the blast. A vehicle without the
// mine-hit component only sees and hears the blast.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/missions/combat/MineController.h"
#include "game/missions/combat/OnMineCollision.h"
#include "support/SceneFixture.h"
#include "tests/game/missions/combat/CombatSounds.h"

namespace sc {
namespace {

class MineControllerTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    AudioSystem::Reset();
  }
  void TearDown() override {
    SceneFixture::TearDown();
    AudioSystem::Reset();
  }
  void BuildMine() {
    BuildScope scope(scene());
    test::MakeCombatSounds(scene());
    mine = Make("Mine");
    mine->transform().SetPosition({0, 0, 10});
    auto* box = mine->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 1, 2};
    auto* mc = mine->AddComponent<MineController>();
    blast = Make("MineBlast", mine);
    blast->AddComponent<ParticleSystem>()->playOnAwake = false;
    blast->SetActive(false);
    mc->explosionParticle = blast;
  }
  // A tank rolling at 5 m/s towards the mine; its hull collider is on a child.
  void BuildTank(const std::string& tag, bool mineHit) {
    BuildScope scope(scene());
    tank = Make("Player Tank Final");
    tank->SetTag(tag);
    rb = tank->AddComponent<Rigidbody>();
    rb->useGravity = false;
    SceneObject* hull = Make("Hull", tank);
    hull->SetTag(tag);
    hull->AddComponent<BoxCollider>()->size = {2, 1, 3};
    tank->AddComponent<BoxCollider>()->size = {1, 1, 1};  // a second collider enters too
    if (mineHit) {
      auto* omc = tank->AddComponent<OnMineCollision>();
      fire = Make("EngineFire", tank);
      fire->AddComponent<ParticleSystem>()->playOnAwake = false;
      fire->SetActive(false);
      omc->engineFire = fire;
    }
  }
  // Steps until the mine goes off; returns the game time of the blast.
  float DriveUntilBlast() {
    rb->SetVelocity({0, 0, 5});
    for (int i = 0; i < 600 && !blast->activeSelf(); ++i) Step();
    return Time::time();
  }
  void StepTo(float t) {
    while (Time::time() < t) Step();
  }

  Ref<SceneObject> mine, blast, tank, fire;
  Rigidbody* rb = nullptr;
};

TEST_F(MineControllerTest, TheVehicleIsPinnedATenthAfterTheBlastAndReleasedOneAndAHalfSecondsLater) {
  BuildMine();
  BuildTank("Player", true);
  Step();
  tank->transform().SetPosition({0, 0, 5});
  float t0 = DriveUntilBlast();
  ASSERT_TRUE(blast->activeSelf());
  EXPECT_TRUE(blast->GetComponent<ParticleSystem>()->isPlaying());
  EXPECT_EQ(test::LastSfx(), "MineExplosion");

  StepTo(t0 + 0.07f);
  EXPECT_FALSE(rb->isKinematic());
  EXPECT_FALSE(fire->activeSelf());
  StepTo(t0 + 0.13f);
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_TRUE(fire->activeSelf());
  EXPECT_TRUE(fire->GetComponent<ParticleSystem>()->isPlaying());
  EXPECT_FLOAT_EQ(glm::length(rb->velocity()), 0);
  Vec3 pinned = tank->transform().position();

  StepTo(t0 + 1.35f);
  EXPECT_TRUE(mine);
  StepTo(t0 + 1.45f);
  EXPECT_FALSE(mine);

  StepTo(t0 + 1.57f);
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_NEAR(glm::length(tank->transform().position() - pinned), 0, 1e-4f);
  StepTo(t0 + 1.63f);
  EXPECT_FALSE(rb->isKinematic());
  EXPECT_TRUE(fire->activeSelf());  // the engine keeps burning
}

TEST_F(MineControllerTest, AVehicleWithoutTheMineHitComponentOnlySeesAndHearsTheBlast) {
  BuildMine();
  BuildTank("Player", false);
  Step();
  tank->transform().SetPosition({0, 0, 5});
  float t0 = DriveUntilBlast();
  EXPECT_TRUE(blast->activeSelf());
  EXPECT_EQ(test::LastSfx(), "MineExplosion");
  StepTo(t0 + 0.5f);
  EXPECT_FALSE(rb->isKinematic());
  EXPECT_NEAR(rb->velocity().z, 5, 0.01f);
  StepTo(t0 + 1.5f);
  EXPECT_FALSE(mine);
}

TEST_F(MineControllerTest, OtherVehiclesDriveOverItUntouched) {
  BuildMine();
  BuildTank("AiRacer", true);
  Step();
  tank->transform().SetPosition({0, 0, 5});
  rb->SetVelocity({0, 0, 5});
  StepSeconds(3.0f);
  EXPECT_GT(tank->transform().position().z, 15);
  EXPECT_FALSE(blast->activeSelf());
  EXPECT_TRUE(mine);
  EXPECT_FALSE(fire->activeSelf());
}

}  // namespace
}  // namespace sc
