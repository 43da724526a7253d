// Pose maths and the angle convention the game components assume.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Worked poses pin down the signs and conventions: plain tests check the Euler conversions and
// angle helpers alone, then fixture tests apply them to transforms in a scene. Those cover
// reparenting with and without the world pose, child lookup and order, turns in own and world
// space, and queries that pass over inactive objects. Vectors are compared per component within a
// tolerance, rotations by the angle between them.
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerConvention) {
  struct Case {
    Vec3 euler;
    Vec3 forward;
  };
  // Positive pitch tilts forward down; positive yaw turns it right.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}},    {{90, 0, 0}, {0, -1, 0}}, {{0, 90, 0}, {1, 0, 0}},
      {{0, -90, 0}, {-1, 0, 0}}, {{0, 0, 90}, {0, 0, 1}},  {{45, 90, 0}, {0.7071f, -0.7071f, 0}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    // Pitch is applied before yaw: for (45, 90, 0) forward first tilts to (0, -0.7071, 0.7071),
    // then the yaw swings its Z part onto X.
    ExpectNear(math::Euler(c.euler) * math::Forward, c.forward);
  }
  // A positive roll turns the up direction to the left.
  ExpectNear(math::Euler(0, 0, 90) * math::Up, {-1, 0, 0});
}

TEST(MathTest, EulerRoundTrip) {
  const Vec3 cases[] = {{10, 20, 30}, {350, 0, 5}, {0, 270, 0}, {80, 100, 200}, {300, 45, 0}};
  for (auto& e : cases) {
    Vec3 back = math::ToEuler(math::Euler(e));
    // Compares the rotations, not the triples, because different Euler angles can describe the
    // same rotation.
    EXPECT_LT(math::Angle(math::Euler(back), math::Euler(e)), 0.01f) << e.x << "," << e.y << "," << e.z;
    EXPECT_GE(back.x, 0);
    EXPECT_LT(back.y, 360);
  }
}

TEST(MathTest, AngleHelpers) {
  // Takes the short way through 0: +20 and not -340.
  EXPECT_FLOAT_EQ(math::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(math::DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(math::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  // 9 + 3 would overshoot, so the result stops at the target.
  EXPECT_FLOAT_EQ(math::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  ExpectNear(math::LookRotation({1, 0, 0}) * math::Forward, {1, 0, 0});
  // A zero direction has no heading; the result keeps the default forward.
  ExpectNear(math::LookRotation({0, 0, 0}) * math::Forward, {0, 0, 1});
}

class TransformTest : public test::SceneFixture {};

TEST_F(TransformTest, ReparentKeepsOrDropsTheWorldPose) {
  auto* parent = Make("parent");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  auto* child = Make("child");
  child->transform().SetPosition({10, 0, 5});

  child->transform().SetParent(&parent->transform(), true);
  ExpectNear(child->transform().position(), {10, 0, 5});
  // The offset is (0,0,5) in world space. With a yaw of 90 the parent's right is world -Z, so that
  // is -5 along it, and the scale of 2 halves it to -2.5.
  ExpectNear(child->transform().localPosition(), {-2.5f, 0, 0});
  ExpectNear(child->transform().lossyScale(), {1, 1, 1});

  auto* other = Make("other");
  other->transform().SetLocalPosition({1, 0, 0});
  other->transform().SetParent(&parent->transform(), false);
  ExpectNear(other->transform().localPosition(), {1, 0, 0});
  // The local step of 1 is doubled by the scale and runs along the parent's right, world -Z: z =
  // -2.
  ExpectNear(other->transform().position(), {10, 0, -2});
}

TEST_F(TransformTest, ChildrenByIndexFindAndCycles) {
  auto* root = Make("root");
  auto* a = Make("a", root);
  auto* b = Make("b", root);
  auto* c = Make("c", b);
  EXPECT_EQ(root->transform().childCount(), 2);
  EXPECT_EQ(root->transform().GetChild(1), &b->transform());
  EXPECT_EQ(root->transform().GetChild(2), nullptr);
  EXPECT_EQ(root->transform().GetChild(-1), nullptr);
  EXPECT_EQ(root->FindChild("b/c"), c);
  EXPECT_EQ(root->FindChild("b/x"), nullptr);
  EXPECT_EQ(c->Path(), "root/b/c");
  // A parent cannot become a child of its own descendant.
  root->transform().SetParent(&c->transform());
  // The refused call leaves root where it was, at the top.
  EXPECT_EQ(root->transform().parent(), nullptr);
  // Past the end of two children, so a goes last, to index 1.
  a->transform().SetSiblingIndex(5);
  EXPECT_EQ(root->transform().GetChild(1), &a->transform());
}

TEST_F(TransformTest, RotateLocalAndWorldAndLookAt) {
  auto* o = Make("o");
  o->transform().SetEulerAngles({0, 90, 0});
  o->transform().Rotate({30, 0, 0}, Space::Self);  // pitch about its own right (world -Z)
  // Forward was world +X; 30 degrees down leaves cos 30 = 0.866 on X and -sin 30 = -0.5 on Y.
  ExpectNear(o->transform().forward(), {0.866f, -0.5f, 0});
  auto* w = Make("w");
  w->transform().SetEulerAngles({0, 90, 0});
  w->transform().Rotate({30, 0, 0}, Space::World);  // about world X after the yaw
  // Forward lies on the axis of the turn, so it stays put while the object rolls.
  ExpectNear(w->transform().forward(), {1, 0, 0});
  o->transform().SetPosition({0, 0, 0});
  o->transform().LookAt(Vec3(0, 10, 10));
  ExpectNear(o->transform().forward(), glm::normalize(Vec3(0, 1, 1)));
  o->transform().RotateAround({0, 0, 0}, math::Up, 90);
  // The pivot is the object's own position, so the turn cannot move it.
  ExpectNear(o->transform().position(), {0, 0, 0});
}

TEST_F(TransformTest, FindByNameTagAndTypeSkipInactive) {
  auto* a = Make("player");
  a->SetTag("Player");
  auto* b = Make("hidden");
  b->SetTag("Player");
  b->SetActive(false);
  EXPECT_EQ(Engine::FindWithTag("Player"), a);
  EXPECT_EQ(Engine::FindGameObjectsWithTag("Player").size(), 1u);
  EXPECT_EQ(Engine::Find("hidden"), nullptr);
  // The second argument lets the search return inactive objects too.
  EXPECT_EQ(scene().Find("hidden", true), b);
}

}  // namespace
}  // namespace sc
