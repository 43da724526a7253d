// Ray casts and sphere overlaps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Mesh.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace sc::test {
namespace {

// Builds small scenes of colliders, queries them through the static Physics calls and compares the
// answers with values worked out by hand. Sizes are full extents, so a 1 m box at z = 5 has its
// front face at 4.5. Objects come from the fixture's Box and Make, and many queries run straight
// after creation with no step in between. Where a test edits a collider field, a layer or a
// transform on existing objects, it calls Steps or SyncTransforms before querying again.
class PhysicsQueryTest : public PhysicsFixture {};

TEST_F(PhysicsQueryTest, RayStopsAtTheFirstCollider) {
  Box("Near", {0, 0, 5}, {1, 1, 1});
  Box("Far", {0, 0, 10}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.object->name(), "Near");
  EXPECT_EQ(hit.transform, &hit.object->transform());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  // Neither box has a Rigidbody, so a hit on a bare collider reports a null body.
  EXPECT_EQ(hit.rigidbody, nullptr);
  // From the other side, the far box is first; the direction need not be unit length.
  ASSERT_TRUE(Physics::Raycast({0, 0, 20}, {0, 0, -7}, hit));
  // The far box's back face is at z = 10.5, 9.5 m from this start.
  EXPECT_EQ(hit.object->name(), "Far");
}

TEST_F(PhysicsQueryTest, RayHitsOnBoxesAreExact) {
  // A kilometre-wide ground slab: the hit is on its top face to the millimetre.
  Box("Ground", {0, -1, 0}, {2000, 2, 2000});
  RaycastHit hit;
  // The slab's top face is at y = 0 (centre -1, half height 2 / 2). Falling 5 m moves this slanted
  // ray only 0.05 in x and 0.1 in z, so it lands well inside the slab's edges at 1000.
  ASSERT_TRUE(Physics::Raycast({612.3f, 5, -401.7f}, {0.01f, -1, 0.02f}, hit));
  EXPECT_NEAR(hit.point.y, 0, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
  // A wall turned 45 degrees: the normal is its face's.
  SceneObject* wall = Box("Wall", {0, 1, 10}, {4, 2, 0.5f});
  wall->transform().SetRotation(math::Euler(0, 45, 0));
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.object, wall);
  EXPECT_NEAR(hit.normal.x, -0.7071f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -0.7071f, 1e-3f);
  // Half the thickness is 0.25, and a ray meeting the face at 45 degrees covers 0.25 * 1.41421 =
  // 0.354 of it, which gives a distance of about 9.646.
  EXPECT_NEAR(hit.distance, 10 - 0.25f * 1.41421f, 1e-3f);
  // From inside a box the ray does not see that box.
  ASSERT_TRUE(Physics::Raycast({0, 1, 10}, {0, -1, 0}, hit));
  // The wall's underside and the ground's top are both at y = 0, so this also proves that the
  // wall's own exit face is not reported.
  EXPECT_EQ(hit.object->name(), "Ground");
}

TEST_F(PhysicsQueryTest, RayRespectsLengthDirectionAndBadInput) {
  Box("Target", {0, 0, 5}, {1, 1, 1});
  RaycastHit hit;
  // The front face is 4.5 away: a 4.0 ray stops short and a 4.6 ray reaches it.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.0f));
  EXPECT_EQ(hit.collider, nullptr);
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4.6f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hit));
  // A zero direction, a NaN direction and a negative length must each count as a miss.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {NAN, 0, 1}, hit));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, -1));
  // The box is about 1,000,004.5 away, so even an infinite length is expected to be cut to some
  // shorter finite reach.
  EXPECT_TRUE(Physics::Raycast({0, 0, -1e6f}, {0, 0, 1}, hit, INFINITY) == false);  // beyond the longest ray
}

TEST_F(PhysicsQueryTest, RayMissesInactiveAndDisabledColliders) {
  SceneObject* near = Box("Near", {0, 0, 5}, {1, 1, 1});
  Box("Far", {0, 0, 10}, {1, 1, 1});
  RaycastHit hit;
  // No step follows any of the switches in this test: the very next ray must already see the
  // change.
  near->SetActive(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.object->name(), "Far");
  near->SetActive(true);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.object->name(), "Near");
  // Only the collider is disabled here; the object itself stays active.
  near->GetComponent<Collider>()->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.object->name(), "Far");
}

TEST_F(PhysicsQueryTest, RayMasksAndTriggers) {
  struct Case {
    const char* name;
    int layer;
    bool trigger;
    int mask;
    bool hitTriggers;
    // False means that Near is not the reported hit: the ray may go on to Far or hit nothing at
    // all.
    bool expectNear;
  } cases[] = {
      {"default layer", Layers::Default, false, Layers::DefaultRaycastLayers, false, true},
      {"ignore raycast by default", Layers::IgnoreRaycast, false, Layers::DefaultRaycastLayers, false, false},
      {"ignore raycast when asked for all", Layers::IgnoreRaycast, false, Layers::AllLayers, false, true},
      {"other layer masked out", Layers::Enemy, false, Layers::Mask(Layers::Player), false, false},
      {"layer in mask", Layers::Enemy, false, Layers::Mask(Layers::Enemy) | Layers::Mask(0), false, true},
      {"trigger skipped", Layers::Default, true, Layers::AllLayers, false, false},
      {"trigger asked for", Layers::Default, true, Layers::AllLayers, true, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case afresh, so that a Near box from an earlier case cannot take the hit.
    Engine::Reset();
    SceneObject* near = Box("Near", {0, 0, 5}, {1, 1, 1}, nullptr, c.trigger);
    near->SetLayer(c.layer);
    Box("Far", {0, 0, 10}, {1, 1, 1});
    Steps(1);
    RaycastHit hit;
    bool any = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, INFINITY, c.mask, c.hitTriggers);
    // The test of any comes first because a miss, as with the mask that holds just the Player
    // layer, leaves no object to ask for a name.
    EXPECT_EQ(any && hit.object->name() == "Near", c.expectNear);
  }
}

TEST_F(PhysicsQueryTest, RaySeesObjectsMovedThisFrameAndReportsTheirBody) {
  SceneObject* car = Box("Car", {0, 0, 50}, {1, 1, 1});
  auto* rb = car->AddComponent<Rigidbody>();
  rb->SetKinematic(true);
  SceneObject* door = Box("Door", {0.5f, 0, 0}, {0.2f, 1, 1}, car);
  Steps(1);
  // At z = 50 the car was out of reach of the 20 m rays below; they can hit only if the move has
  // arrived.
  car->transform().SetPosition({0, 0, 5});
  Physics::SyncTransforms();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.5f, 0, 0}, {0, 0, 1}, hit, 20));
  EXPECT_EQ(hit.collider, door->GetComponent<Collider>());
  // The door has no body of its own; the hit names the one on its parent.
  EXPECT_EQ(hit.rigidbody, rb);
  auto all = Physics::RaycastAll({0.5f, 0, 0}, {0, 0, 1}, 20);
  // The door spans x 0.4 to 0.6 and the car ends exactly at 0.5, so this ray counts the door
  // alone. At 0.45 it passes through both.
  ASSERT_EQ(all.size(), 1u);
  all = Physics::RaycastAll({0.45f, 0, 0}, {0, 0, 1}, 20);
  ASSERT_EQ(all.size(), 2u);
  // Both front faces are at z = 4.5, so the distances may be equal; the check asks for order, not
  // for a strict increase.
  EXPECT_LE(all[0].distance, all[1].distance);
}

TEST_F(PhysicsQueryTest, RayHitsAMeshCollider) {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}};
  mesh->indices = {0, 2, 1, 0, 3, 2, 7, 8, 9};  // the last triangle points past the vertices
  SceneObject* ground = Make("Ground");
  ground->transform().SetPosition({0, -2, 0});
  ground->AddComponent<MeshCollider>()->mesh = mesh;
  RaycastHit hit;
  // With x equal to z, the ray comes down on the diagonal shared by the two good triangles, and it
  // must not slip through between them.
  ASSERT_TRUE(Physics::Raycast({3, 10, 3}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.object, ground);
  EXPECT_NEAR(hit.point.y, -2, 1e-3f);
  // Either sign is accepted, so the test does not depend on the winding of the triangles.
  EXPECT_NEAR(std::fabs(hit.normal.y), 1, 1e-3f);
  EXPECT_TRUE(Log::Contains("index past the vertices"));
  // An empty mesh is simply not there.
  Make("Empty")->AddComponent<MeshCollider>()->mesh = std::make_shared<Mesh>();
  // There is nothing to compare; the step just has to get through with the empty mesh present.
  Steps(1);
}

TEST_F(PhysicsQueryTest, OverlapSphereFindsAChildColliderAndItsRoot) {
  SceneObject* tank = Box("Tank", {0, 0, 0}, {2, 1, 3});
  auto* rb = tank->AddComponent<Rigidbody>();
  rb->SetKinematic(true);
  SceneObject* turret = Make("Turret", tank);
  turret->transform().SetLocalPosition({0, 1, 0});
  SceneObject* barrel = Box("Barrel", {0, 0, 2}, {0.3f, 0.3f, 2}, turret);
  Box("Rock", {30, 0, 0}, {1, 1, 1});

  // The barrel's centre is at (0, 1, 2) in the world. The nearest point of the tank's box is about
  // 1.12 from the sphere's centre, beyond its 0.5 radius.
  auto hits = Physics::OverlapSphere({0, 1, 2.5f}, 0.5f);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(&hits[0]->object(), barrel);
  EXPECT_EQ(&hits[0]->transform().root().object(), tank);
  EXPECT_EQ(hits[0]->attachedRigidbody(), rb);

  hits = Physics::OverlapSphere({0, 0, 0}, 5);
  ASSERT_EQ(hits.size(), 2u);
  // The order is checked too: the tank, whose collider was made first, comes before the barrel.
  EXPECT_EQ(&hits[0]->object(), tank);
  EXPECT_EQ(&hits[1]->object(), barrel);

  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 5, Layers::Mask(Layers::Enemy)).empty());
  EXPECT_TRUE(Physics::OverlapSphere({15, 0, 0}, 5).empty());
  // A zero radius finds nothing, although the point lies inside the tank.
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0).empty());

  // The list-filling form answers the same and never keeps an earlier answer.
  std::vector<Collider*> out;
  Physics::OverlapSphere({0, 0, 0}, 5, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(&out[0]->object(), tank);
  Physics::OverlapSphere({0, 1, 2.5f}, 0.5f, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(&out[0]->object(), barrel);
  Physics::OverlapSphere({15, 0, 0}, 5, out);
  EXPECT_TRUE(out.empty());
  // The stale entry shows that a NaN radius still clears the list instead of returning early with
  // it untouched.
  out.push_back(nullptr);
  Physics::OverlapSphere({0, 0, 0}, NAN, out);
  EXPECT_TRUE(out.empty());
}

TEST_F(PhysicsQueryTest, OverlapSphereTriggersOnRequestOnly) {
  Box("Zone", {0, 0, 0}, {2, 2, 2}, nullptr, true);
  // With the default arguments the trigger is found; passing false as the last one leaves it out.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1, Layers::AllLayers, false).empty());
}

TEST_F(PhysicsQueryTest, NoWorldMeansNoHits) {
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 10).empty());
  // Checked last, because the queries above must not create a PhysicsWorld as a side effect.
  EXPECT_EQ(scene().FindSystem<PhysicsWorld>(), nullptr);
}

TEST_F(PhysicsQueryTest, ShapesFollowFieldChanges) {
  SceneObject* o = Box("Grow", {0, 0, 5}, {1, 1, 1});
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({2, 0, 0}, {0, 0, 1}, hit));
  // Half of 6 reaches x = 3, past the ray at x = 2. The later scale of 0.1 shrinks that reach to
  // 0.3, so the ray misses again.
  o->GetComponent<BoxCollider>()->size = {6, 1, 1};
  Steps(1);
  EXPECT_TRUE(Physics::Raycast({2, 0, 0}, {0, 0, 1}, hit));
  o->transform().SetLocalScale({0.1f, 1, 1});
  Steps(1);
  EXPECT_FALSE(Physics::Raycast({2, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(PhysicsQueryTest, LayerNames) {
  EXPECT_EQ(Layers::NameToLayer("Ground"), Layers::Ground);
  EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), Layers::IgnoreRaycast);
  EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
  // Unknown names add no bit to the mask, so "Nope" is ignored here although NameToLayer gives -1
  // for it.
  EXPECT_EQ(Layers::GetMask({"Player", "Enemy", "Nope"}), (1 << 8) | (1 << 9));
  // A layer number past the bits of the mask gives an empty mask; shifting a 32-bit int by 40
  // would be undefined.
  EXPECT_EQ(Layers::Mask(40), 0);
  EXPECT_EQ(Layers::LayerToName(8), "Player");
}

}  // namespace
}  // namespace sc::test
