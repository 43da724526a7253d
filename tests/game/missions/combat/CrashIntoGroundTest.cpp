// A downed aircraft's wreck is thrown at the ground with a random tumble.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "game/missions/combat/CrashIntoGround.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

using CrashIntoGroundTest = test::SceneFixture;

TEST_F(CrashIntoGroundTest, TheWreckIsThrownDownAndTumbles) {
  SceneObject* wreck;
  {
    BuildScope scope(scene());
    wreck = Make("Wreck");
    wreck->transform().SetPosition({0, 50, 0});
    auto* rb = wreck->AddComponent<Rigidbody>();
    rb->mass = 1;
    rb->useGravity = false;
    wreck->AddComponent<BoxCollider>()->size = {4, 1, 4};
    wreck->AddComponent<CrashIntoGround>()->downForce = 100;
  }
  Step();
  Rigidbody* rb = wreck->GetComponent<Rigidbody>();
  EXPECT_NEAR(rb->velocity().y, -100, 1);  // 100 N s on 1 kg
  EXPECT_NEAR(rb->velocity().x, 0, 1e-3f);
  // Turned away from level flight about its own x and y axes, never rolled.
  EXPECT_LT(glm::dot(wreck->transform().forward(), math::Forward), 0.9999f);
}

}  // namespace
}  // namespace sc
