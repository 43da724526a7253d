// Trigger volumes: enter once per collider, stay every step, exit on leaving and
// on deactivation, for kinematic and dynamic bodies and static triggers.
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace sc::test {
namespace {

class TriggerTest : public PhysicsFixture {
 protected:
  // A static trigger 4 m wide at the origin and a kinematic body with two
  // colliders (its own box and a child sphere) 10 m to the left.
  void SetUp() override {
    PhysicsFixture::SetUp();
    zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, nullptr, true);
    zoneLog = zone->AddComponent<PhysicsRecorder>();
    car = Box("Car", {-10, 0, 0}, {1, 1, 1});
    body = car->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    SceneObject* bumper = Make("Bumper", car);
    bumper->transform().SetLocalPosition({0.8f, 0, 0});
    bumper->AddComponent<SphereCollider>()->radius = 0.3f;
    carLog = car->AddComponent<PhysicsRecorder>();
  }
  void MoveCar(float x) { car->transform().SetPosition({x, 0, 0}); }

  SceneObject* zone = nullptr;
  SceneObject* car = nullptr;
  Rigidbody* body = nullptr;
  PhysicsRecorder* zoneLog = nullptr;
  PhysicsRecorder* carLog = nullptr;
};

TEST_F(TriggerTest, EachColliderEntersOnceThenStaysEveryStep) {
  Steps(2);
  EXPECT_TRUE(zoneLog->log.empty());
  MoveCar(0);
  Steps(1);
  EXPECT_EQ(zoneLog->Count("enter"), 2);
  EXPECT_EQ(zoneLog->Count("enter", "Car"), 1);
  EXPECT_EQ(zoneLog->Count("enter", "Bumper"), 1);
  EXPECT_EQ(zoneLog->Count("stay"), 0);
  Steps(5);
  EXPECT_EQ(zoneLog->Count("enter"), 2);
  EXPECT_EQ(zoneLog->Count("stay", "Car"), 5);
  EXPECT_EQ(zoneLog->Count("stay", "Bumper"), 5);
  // The body side hears about the trigger for each of its colliders.
  EXPECT_EQ(carLog->Count("enter", "Zone"), 2);
}

TEST_F(TriggerTest, LeavingReportsExitPerCollider) {
  MoveCar(0);
  Steps(3);
  MoveCar(10);
  Steps(1);
  EXPECT_EQ(zoneLog->Count("exit", "Car"), 1);
  EXPECT_EQ(zoneLog->Count("exit", "Bumper"), 1);
  Steps(3);
  EXPECT_EQ(zoneLog->Count("exit"), 2);
  EXPECT_EQ(zoneLog->Count("stay"), 2 * 2);
}

TEST_F(TriggerTest, OnlyThePartThatReachesTheZoneEnters) {
  // The bumper sticks out 1.1 m to the right: at x = -2.8 it reaches the zone
  // (edge at -2) while the car's own box (right edge -2.3) does not.
  MoveCar(-2.8f);
  Steps(1);
  EXPECT_EQ(zoneLog->Count("enter", "Bumper"), 1);
  EXPECT_EQ(zoneLog->Count("enter", "Car"), 0);
}

TEST_F(TriggerTest, DeactivatingTheBodyReportsExitAtOnceAndRaysMissIt) {
  MoveCar(0);
  Steps(2);
  car->SetActive(false);
  // No step in between: the zone hears at once, the inactive car hears nothing.
  EXPECT_EQ(zoneLog->Count("exit", "Car"), 1);
  EXPECT_EQ(zoneLog->Count("exit", "Bumper"), 1);
  EXPECT_EQ(carLog->Count("exit"), 0);
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, Layers::AllLayers, true) &&
               Physics::OverlapSphere({0, 0, 0}, 0.1f, Layers::AllLayers, false).size() > 0);
  Steps(3);
  EXPECT_EQ(zoneLog->Count("exit"), 2);
  // Back inside: it enters again.
  car->SetActive(true);
  Steps(1);
  EXPECT_EQ(zoneLog->Count("enter"), 4);
}

TEST_F(TriggerTest, DeactivatingTheZoneTellsTheBody) {
  MoveCar(0);
  Steps(2);
  zone->SetActive(false);
  EXPECT_EQ(carLog->Count("exit", "Zone"), 2);
  Steps(2);
  EXPECT_EQ(carLog->Count("stay", "Zone"), 2);  // only the one step before
}

TEST_F(TriggerTest, DestroyingTheBodyInsideReportsExit) {
  MoveCar(0);
  Steps(1);
  Destroy(car);
  Steps(1);  // destroyed at the end of this frame
  EXPECT_EQ(zoneLog->Count("exit"), 2);
  Steps(2);
  EXPECT_EQ(zoneLog->Count("exit"), 2);
}

TEST_F(TriggerTest, SwitchingKinematicInsideKeepsStaying) {
  MoveCar(0);
  Steps(2);
  body->SetKinematic(false);
  body->useGravity = false;
  Steps(2);
  body->SetKinematic(true);
  Steps(2);
  EXPECT_EQ(zoneLog->Count("enter"), 2);
  EXPECT_EQ(zoneLog->Count("exit"), 0);
  EXPECT_EQ(zoneLog->Count("stay"), 2 * 5);
}

TEST_F(TriggerTest, ASleepingBodyInsideKeepsStaying) {
  Floor();
  SceneObject* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
  auto* rb = crate->AddComponent<Rigidbody>();
  StepSeconds(4, 0.02f);
  EXPECT_TRUE(rb->IsSleeping());
  int before = zoneLog->Count("stay", "Crate");
  Steps(10);
  EXPECT_EQ(zoneLog->Count("stay", "Crate"), before + 10);
  EXPECT_EQ(zoneLog->Count("exit", "Crate"), 0);
}

TEST_F(TriggerTest, StaticCollidersNeverTriggerStaticZones) {
  Box("Wall", {0, 0, 0}, {1, 1, 1});
  Steps(3);
  EXPECT_EQ(zoneLog->Count("enter", "Wall"), 0);
}

TEST_F(TriggerTest, DynamicBodyFallingThroughAZoneOntoTheFloor) {
  Floor();
  SceneObject* crate = Box("Crate", {6, 8, 0}, {1, 1, 1});
  crate->AddComponent<Rigidbody>();
  SceneObject* pad = Box("Pad", {6, 2, 0}, {3, 1, 3}, nullptr, true);
  auto* padLog = pad->AddComponent<PhysicsRecorder>();
  StepSeconds(3, 0.02f);
  EXPECT_EQ(padLog->Count("enter", "Crate"), 1);
  EXPECT_EQ(padLog->Count("exit", "Crate"), 1);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
}

TEST_F(TriggerTest, ATriggerOnAMovingBodyFollowsIt) {
  // Sensor zone carried by the kinematic car; a static post stands at x = 5.
  SceneObject* sensor = Box("Sensor", {0, 0, 0}, {2, 2, 2}, car, true);
  auto* sensorLog = sensor->AddComponent<PhysicsRecorder>();
  Box("Post", {5, 0, 0}, {0.5f, 3, 0.5f});
  Steps(1);
  EXPECT_EQ(sensorLog->Count("enter", "Post"), 0);
  MoveCar(5);
  Steps(2);
  EXPECT_EQ(sensorLog->Count("enter", "Post"), 1);
  // Its own body never counts.
  EXPECT_EQ(sensorLog->Count("enter", "Car"), 0);
  EXPECT_EQ(sensorLog->Count("enter", "Bumper"), 0);
}

// A callback may switch objects off; the remaining callbacks stay sound.
class DeactivateOnEnter : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override { other.object().transform().root().object().SetActive(false); }
};

TEST_F(TriggerTest, CallbackThatDeactivatesTheVisitor) {
  zone->AddComponent<DeactivateOnEnter>();
  MoveCar(0);
  Steps(1);
  EXPECT_FALSE(car->activeInHierarchy());
  // Whatever part entered first switched the car off; both parts left at once.
  EXPECT_EQ(zoneLog->Count("exit"), zoneLog->Count("enter"));
  Steps(2);
  EXPECT_EQ(zoneLog->Count("stay"), 0);
}

// Counts exits in a place that outlives the scene.
int gExitsHeard = 0;
class ExitCounter : public Behaviour {
 public:
  void OnTriggerExit(Collider&) override { ++gExitsHeard; }
};

TEST_F(TriggerTest, TearingDownTheSceneSendsNoExits) {
  zone->AddComponent<ExitCounter>();
  car->AddComponent<ExitCounter>();
  MoveCar(0);
  Steps(2);
  gExitsHeard = 0;
  Engine::SwapActiveScene(std::make_unique<Scene>("Next", -1));
  EXPECT_EQ(gExitsHeard, 0);
  Step(1);
  EXPECT_EQ(gExitsHeard, 0);
}

TEST_F(TriggerTest, DisabledComponentsHearNothing) {
  zoneLog->SetEnabled(false);
  MoveCar(0);
  Steps(2);
  EXPECT_TRUE(zoneLog->log.empty());
  EXPECT_EQ(carLog->Count("enter", "Zone"), 2);
}

}  // namespace
}  // namespace sc::test
