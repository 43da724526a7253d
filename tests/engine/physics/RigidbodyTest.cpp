// Rigid bodies: gravity, kinematic bodies, freezes, moves, contacts and compounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace sc::test {
namespace {

// Runs bodies through fixed 0.02 s steps and compares their positions, velocities and recorded
// callbacks with hand-worked values, with tolerances where the solver needs room. A typical test
// makes a crate, sets its fields, steps, then reads the result from the transform or from a
// PhysicsRecorder on the same object. Forces and moves are requests that the next step carries
// out, so the order of request and step matters. Tests that loop over cases call Engine::Reset and
// build new objects each time round.
class RigidbodyTest : public PhysicsFixture {
 protected:
  // The collider is added before the body. With 1 m sides, a crate at rest on the floor has its
  // centre at y = 0.5.
  Rigidbody* Crate(const std::string& name, Vec3 pos) { return Box(name, pos, {1, 1, 1})->AddComponent<Rigidbody>(); }
};

TEST_F(RigidbodyTest, FallsUnderGravityAndWritesItsTransform) {
  Rigidbody* rb = Crate("Crate", {0, 100, 0});
  Steps(50);  // 1 s
  // The exact fall is 4.905 m. Adding up velocity step by step gives about 5.0 m, so the tolerance
  // leaves room for the integration error.
  EXPECT_NEAR(rb->transform().position().y, 100 - 0.5f * 9.81f, 0.3f);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 0.2f);
}

TEST_F(RigidbodyTest, RestsOnTheFloorAndReportsOneCollision) {
  Floor();
  Rigidbody* rb = Crate("Crate", {0, 2, 0});
  auto* log = rb->object().AddComponent<PhysicsRecorder>();
  StepSeconds(3, 0.02f);
  EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.02f);
  // The crate goes on touching the floor for the rest of the 3 s, yet only the first touch may be
  // reported.
  ASSERT_EQ(log->Count("collision", "Floor"), 1);
  const Collision& c = log->collisions.front();
  EXPECT_EQ(c.gameObject->name(), "Floor");
  EXPECT_EQ(c.rigidbody, nullptr);
  ASSERT_FALSE(c.contacts.empty());
  EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-3f);  // from the floor towards the crate
  EXPECT_NEAR(c.contacts[0].point.y, 0.0f, 0.05f);
  // The value is the other side's velocity minus the crate's own. A 1.5 m drop ends at about -5.4
  // m/s, so against a still floor it is about +5.4.
  EXPECT_GT(c.relativeVelocity.y, 4.0f);  // the floor rushes up at the crate
}

// More touching pairs than the contact scan's first table holds: every crate
// still hears its landing once (no pair lost or reported again as the table grows
// and the lists trade places step after step), with at most four points.
TEST_F(RigidbodyTest, ManyRestingCratesEachReportOneLanding) {
  Floor();
  std::vector<PhysicsRecorder*> logs;
  for (int i = 0; i < 48; ++i) {
    // Crates stand 3 m apart and never touch each other. Their undersides start 0.5, 1.5 or 2.5 m
    // up, so landings are spread over different steps. For i = 10 the place is (-6, 2, 3).
    Rigidbody* rb = Crate("Crate" + std::to_string(i), {float(i % 8) * 3 - 12, 1.0f + float(i % 3), float(i / 8) * 3});
    logs.push_back(rb->object().AddComponent<PhysicsRecorder>());
  }
  StepSeconds(3, 0.02f);
  for (PhysicsRecorder* log : logs) {
    // The assert also guards the front() below, which needs at least one recorded collision.
    ASSERT_EQ(log->Count("collision", "Floor"), 1) << log->object().name();
    const Collision& c = log->collisions.front();
    EXPECT_GE(c.contactCount(), 1);
    EXPECT_LE(c.contactCount(), 4);
    EXPECT_EQ(c.contacts[0].otherCollider, c.collider);
  }
}

TEST_F(RigidbodyTest, BothSidesOfACollisionHearIt) {
  Floor();
  Rigidbody* low = Crate("Low", {0, 0.5f, 0});
  Rigidbody* high = Crate("High", {0, 3, 0});
  auto* lowLog = low->object().AddComponent<PhysicsRecorder>();
  auto* highLog = high->object().AddComponent<PhysicsRecorder>();
  StepSeconds(2, 0.02f);
  EXPECT_EQ(lowLog->Count("collision", "High"), 1);
  ASSERT_EQ(highLog->Count("collision", "Low"), 1);
  // Each side's record names the other body, and the normal points towards the one that is
  // listening: up, from Low to High.
  EXPECT_EQ(highLog->collisions.back().rigidbody, low);
  EXPECT_NEAR(highLog->collisions.back().contacts[0].normal.y, 1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresForcesAndGravity) {
  Rigidbody* rb = Crate("Crate", {0, 5, 0});
  rb->SetKinematic(true);
  // Each way of setting the body in motion is tried before stepping, and the exact comparisons
  // below allow no drift at all.
  rb->AddForce({1000, 0, 0});
  rb->AddForce({0, 50, 0}, ForceMode::Impulse);
  rb->AddTorque({0, 500, 0}, ForceMode::Impulse);
  rb->SetVelocity({3, 0, 0});
  Steps(25);
  EXPECT_EQ(rb->transform().position(), Vec3(0, 5, 0));
  EXPECT_EQ(rb->velocity(), Vec3(0));
  // Nothing stored up for later either.
  rb->SetKinematic(false);
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 0, 1e-5f);
  // Gravity acts again from the first dynamic step, while the earlier pushes along x have left no
  // trace.
  EXPECT_LT(rb->velocity().y, 0);
}

TEST_F(RigidbodyTest, BecomingKinematicStopsDead) {
  Rigidbody* rb = Crate("Crate", {0, 50, 0});
  rb->SetVelocity({10, 0, 0});
  Steps(10);
  rb->SetKinematic(true);
  Vec3 held = rb->transform().position();
  Steps(10);
  EXPECT_EQ(rb->transform().position(), held);
  rb->SetKinematic(false);
  // Read before any further step, so gravity has had no chance to add speed.
  EXPECT_EQ(rb->velocity(), Vec3(0));
}

// One row of the freeze test: the constraints, the pushes given, and what must not change. A false
// in positionHeld makes no claim about that axis.
struct FreezeCase {
  const char* name;
  RigidbodyConstraints constraints;
  Vec3 impulse;
  Vec3 torqueImpulse;
  bool positionHeld[3];
  bool rotationHeld;
};

TEST_F(RigidbodyTest, FreezesHoldPositionAndRotation) {
  const FreezeCase cases[] = {
      {"x", RigidbodyConstraints::FreezePositionX, {8, 0, 8}, {0, 0, 0}, {true, false, false}, false},
      {"y", RigidbodyConstraints::FreezePositionY, {0, 8, 0}, {0, 0, 0}, {false, true, false}, false},
      {"xz",
       RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ,
       {8, 0, 8},
       {0, 0, 0},
       {true, false, true},
       false},
      {"rotation", RigidbodyConstraints::FreezeRotation, {0, 0, 0}, {3, 3, 3}, {false, false, false}, true},
      {"all", RigidbodyConstraints::FreezeAll, {8, 8, 8}, {3, 3, 3}, {true, true, true}, true},
  };
  for (const auto& fc : cases) {
    SCOPED_TRACE(fc.name);
    Engine::Reset();
    Floor();
    Rigidbody* rb = Crate("Crate", {0, 3, 0});
    rb->constraints = fc.constraints;
    // The reference pose is taken after one step under the constraints, so the comparison starts
    // from a simulated state.
    Steps(1);
    Vec3 p0 = rb->transform().position();
    Quat q0 = rb->transform().rotation();
    rb->AddForce(fc.impulse, ForceMode::Impulse);
    rb->AddTorque(fc.torqueImpulse, ForceMode::Impulse);
    // Every case also gets this off-centre push. At offset (0.5, 0.5, 0) it adds a turning impulse
    // of (10, -10, 0) besides the push along z, so both kinds of freeze are put to the test.
    rb->AddForceAtPosition({0, 0, 20}, p0 + Vec3(0.5f, 0.5f, 0), ForceMode::Impulse);
    Steps(40);
    Vec3 p1 = rb->transform().position();
    for (int axis = 0; axis < 3; ++axis) {
      if (fc.positionHeld[axis]) {
        EXPECT_FLOAT_EQ(p1[axis], p0[axis]) << "axis " << axis;
      }
    }
    if (fc.rotationHeld) {
      EXPECT_LT(math::Angle(rb->transform().rotation(), q0), 1e-3f);
    } else if (!fc.positionHeld[0]) {
      // Only the "y" case gets here, as the others hold x or rotation. It proves that a body with
      // one frozen axis can still move along the rest.
      EXPECT_GT(glm::length(p1 - p0), 0.1f);
    }
  }
}

TEST_F(RigidbodyTest, YawFreezeAloneStillLetsItTopple) {
  Rigidbody* rb = Crate("Crate", {0, 3, 0});
  rb->useGravity = false;
  rb->constraints = RigidbodyConstraints::FreezeRotationY;
  // The constraint is in place for one step before the torques are given.
  Steps(1);
  rb->AddTorque({0, 90, 0}, ForceMode::VelocityChange);
  rb->AddTorque({90, 0, 0}, ForceMode::VelocityChange);
  Steps(10);
  Vec3 w = rb->angularVelocity();
  EXPECT_NEAR(w.y, 0, 1e-3f);
  // Angular velocity is in degrees per second. The looser tolerance lets the free axis lose a
  // little speed over the ten steps.
  EXPECT_NEAR(w.x, 90, 1.0f);
}

TEST_F(RigidbodyTest, KinematicMovePositionPushesADynamicBody) {
  Floor();
  Rigidbody* ram = Crate("Ram", {-3, 0.5f, 0});
  ram->SetKinematic(true);
  Rigidbody* crate = Crate("Crate", {0, 0.5f, 0});
  for (int i = 0; i < 50; ++i) {
    // Starts from the body's own position, so the 0.1 m moves add up: 50 of them take the ram from
    // -3 to 2.
    ram->MovePosition(ram->position() + Vec3(0.1f, 0, 0));
    Steps(1);
  }
  EXPECT_NEAR(ram->transform().position().x, 2.0f, 1e-4f);
  // The ram's leading face ends at x = 2.5. It meets the crate after about 2 m and pushes it for
  // the remaining 3 m, so the crate's centre must be beyond that face.
  EXPECT_GT(crate->transform().position().x, 2.5f);
}

TEST_F(RigidbodyTest, DynamicMovePositionAndHandMovesTeleport) {
  Rigidbody* rb = Crate("Crate", {0, 10, 0});
  rb->useGravity = false;
  rb->SetVelocity({1, 0, 0});
  rb->MovePosition({5, 10, 0});
  Steps(1);
  // The body jumps to 5 and then travels 1 m/s * 0.02 s in the same step. The jump itself must not
  // be turned into velocity.
  EXPECT_NEAR(rb->transform().position().x, 5.02f, 1e-3f);
  rb->transform().SetPosition({-20, 3, 0});
  rb->transform().SetRotation(math::Euler(0, 90, 0));
  Steps(1);
  EXPECT_NEAR(rb->transform().position().x, -19.98f, 1e-3f);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);  // velocity kept
  EXPECT_LT(math::Angle(rb->transform().rotation(), math::Euler(0, 90, 0)), 0.01f);
}

TEST_F(RigidbodyTest, ForceModesScaleWithMassAsDocumented) {
  // Force and Impulse are divided by the mass, Force and Acceleration are multiplied by the step
  // time, and VelocityChange is applied as it is: 0.1, 0.2, 5 and 10 in the order of the table.
  struct Case {
    ForceMode mode;
    float expectVelocity;  // after one 0.02 s step with 10 units on a 2 kg body
  } cases[] = {{ForceMode::Force, 10 * 0.02f / 2},
               {ForceMode::Acceleration, 10 * 0.02f},
               {ForceMode::Impulse, 10.0f / 2},
               {ForceMode::VelocityChange, 10.0f}};
  for (auto& c : cases) {
    Engine::Reset();
    Rigidbody* rb = Crate("Crate", {0, 0, 0});
    rb->useGravity = false;
    rb->mass = 2;
    // Lets the new mass take effect before the force is added.
    Steps(1);
    rb->AddForce({10, 0, 0}, c.mode);
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, c.expectVelocity, 1e-4f) << int(c.mode);
  }
}

TEST_F(RigidbodyTest, ChildCollidersFormOneCompoundBody) {
  Floor();
  SceneObject* root = Box("Truck", {0, 2, 0}, {2, 1, 4});
  auto* rb = root->AddComponent<Rigidbody>();
  SceneObject* cab = Box("Cab", {0, 1, 1.5f}, {2, 1, 1}, root);
  // The cab was added after the body and belongs to it at once, without a step.
  EXPECT_EQ(cab->GetComponent<Collider>()->attachedRigidbody(), rb);
  StepSeconds(2, 0.02f);
  // The truck rests on its body box; the cab rides along 1 m above it.
  EXPECT_NEAR(root->transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(cab->transform().position().y, 1.5f, 0.03f);
  // The floor has no Rigidbody and the cab shares the truck's, so one body is counted.
  EXPECT_EQ(world().bodyCount(), 1);
  // The automatic centre of mass sits between the two boxes, nearer the big one.
  EXPECT_GT(rb->centerOfMass().z, 0.1f);
  // Weighted by volume, 8 for the truck and 2 for the cab, the centre is at z = 2 * 1.5 / 10 =
  // 0.3.
  EXPECT_LT(rb->centerOfMass().z, 1.0f);
}

TEST_F(RigidbodyTest, CollidersAddedBeforeTheBodyJoinIt) {
  SceneObject* root = Box("Root", {0, 10, 0}, {1, 1, 1});
  Box("Child", {2, 0, 0}, {1, 1, 1}, root);
  // The step runs while both colliders are still static, so adding the body has to take over
  // existing ones.
  Steps(1);
  auto* rb = root->AddComponent<Rigidbody>();
  rb->useGravity = false;
  // Drag would slow the spin and leave it short of 90 degrees after 1 s.
  rb->angularDrag = 0;
  rb->SetAngularVelocity({0, 90, 0});
  Steps(50);
  // The child swung a quarter turn around the body's centre of mass.
  Vec3 child = root->transform().Find("Child")->position();
  // Two equal boxes 2 m apart turn about the midpoint, so the child stays 1 m from the centre of
  // mass while the root moves as well.
  EXPECT_NEAR(glm::length(child - rb->worldCenterOfMass()), 1.0f, 0.05f);
  EXPECT_NEAR(math::Angle(root->transform().rotation(), math::Euler(0, 90, 0)), 0, 2.0f);
}

TEST_F(RigidbodyTest, DisablingTheBodyLeavesItsCollidersStatic) {
  SceneObject* root = Box("Root", {0, 10, 0}, {1, 1, 1});
  auto* rb = root->AddComponent<Rigidbody>();
  Steps(5);
  rb->SetEnabled(false);
  float y = root->transform().position().y;
  Steps(10);
  EXPECT_EQ(root->transform().position().y, y);
  EXPECT_EQ(root->GetComponent<Collider>()->attachedRigidbody(), nullptr);
  // The collider is still there for rays although its body is switched off; it is the only object
  // in the scene.
  EXPECT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}));
  rb->SetEnabled(true);
  Steps(10);
  EXPECT_LT(root->transform().position().y, y);
}

TEST_F(RigidbodyTest, AFastShellMovedByItsScriptStillHits) {
  Floor();
  Rigidbody* target = Crate("Truck", {0, 0.5f, 30});
  auto* targetLog = target->object().AddComponent<PhysicsRecorder>();
  SceneObject* shell = Make("Shell");
  // At this height the 0.1 m sphere clears the floor, so the crate is the only thing in its way.
  shell->transform().SetPosition({0, 0.5f, 0});
  shell->AddComponent<SphereCollider>()->radius = 0.1f;
  auto* body = shell->AddComponent<Rigidbody>();
  body->SetKinematic(true);
  auto* shellLog = shell->AddComponent<PhysicsRecorder>();
  Steps(2);
  // 7 m a step: no step ever finds the shell inside the 1 m crate.
  for (int i = 0; i < 10; ++i) {
    // The shell goes from z = 28 to z = 35 in one step, past the crate at 29.5 to 30.5. The hit
    // can be found only by looking along the path between the two positions.
    shell->transform().Translate({0, 0, 7});
    Steps(1);
  }
  EXPECT_EQ(shellLog->Count("collision", "Truck"), 1);
  EXPECT_EQ(targetLog->Count("collision", "Shell"), 1);
  ASSERT_FALSE(shellLog->collisions.empty());
  const Collision& c = shellLog->collisions.front();
  // The contact is on the crate's near face, not at the place where the step ended.
  EXPECT_NEAR(c.contacts[0].point.z, 29.5f, 0.2f);
  EXPECT_LT(c.contacts[0].normal.z, -0.9f);  // from the crate's face back towards the shell
  EXPECT_LT(c.relativeVelocity.z, -100);     // the crate meets it at 350 m/s
}

TEST_F(RigidbodyTest, IgnoredLayersFallThrough) {
  SceneObject* floor = Floor();
  floor->SetLayer(Layers::Ground);
  Rigidbody* rb = Crate("Ghost", {0, 2, 0});
  rb->object().SetLayer(Layers::Player);
  Physics::IgnoreLayerCollision(Layers::Player, Layers::Ground);
  StepSeconds(2, 0.02f);
  // A free fall of 2 s covers about 19.6 m; resting on the floor would leave the crate at 0.5.
  EXPECT_LT(rb->transform().position().y, -5.0f);
  // Passing false turns the collisions between the two layers back on.
  Physics::IgnoreLayerCollision(Layers::Player, Layers::Ground, false);
  EXPECT_TRUE(Physics::LayersCollide(Layers::Player, Layers::Ground));
}

}  // namespace
}  // namespace sc::test
