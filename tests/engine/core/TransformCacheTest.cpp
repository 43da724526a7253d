// World poses are cached: every change of a local pose or a parent must reach
// the cached values of the whole subtree, read before and after the change.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Math.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Each case builds a small tree, reads the leaf's world position so that the caches are filled,
// makes one change further up and reads the leaf again; a cache that missed the change would
// return the old position. The new pose is also read through the inverse transform and the matrix,
// so these must agree with it. A second test follows rotation and scale through several changes of
// one parent.
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformCacheTest : public test::SceneFixture {};

TEST_F(TransformCacheTest, ChangesReachCachedGrandchildren) {
  struct Case {
    const char* what;
    std::function<void(Transform& root, Transform& mid, Transform& other)> change;
    // The leaf is never changed itself, so a new position can only have come down from above.
    Vec3 leafPosition;
  };
  // root at (1,0,0), mid 1 forward of it, leaf 1 forward of mid; `other` at (0,5,0).
  const Case cases[] = {
      {"root moved",
       [](Transform& r, Transform&, Transform&) {
         r.SetLocalPosition({2, 0, 0});
       },
       {2, 0, 2}},
      {"root turned right",
       [](Transform& r, Transform&, Transform&) {
         // Forward turns from +Z to +X, so both unit steps now run along X: 1 + 1 + 1 = 3.
         r.SetLocalEulerAngles({0, 90, 0});
       },
       {3, 0, 0}},
      {"root scaled",
       [](Transform& r, Transform&, Transform&) {
         // Scaling doubles the two offsets below the root, 2 * (1 + 1) = 4 on Z, but not the
         // root's own position.
         r.SetLocalScale({2, 2, 2});
       },
       {1, 0, 4}},
      {"mid moved in world space",
       [](Transform&, Transform& m, Transform&) {
         // World origin under a root at x = 1 means a local x of -1; the leaf stays one step
         // forward of mid.
         m.SetPosition({0, 0, 0});
       },
       {0, 0, 1}},
      {"mid rotated",
       [](Transform&, Transform& m, Transform&) {
         // mid stays at (1,0,1) and only its forward turns to +X, which carries the leaf to x = 2.
         m.Rotate({0, 90, 0});
       },
       {2, 0, 1}},
      {"mid moved under other, pose kept",
       [](Transform&, Transform& m, Transform& o) { m.SetParent(&o, true); },
       {1, 0, 2}},
      {"mid moved under other, local pose",
       [](Transform&, Transform& m, Transform& o) { m.SetParent(&o, false); },
       {0, 5, 2}},
      {"other moved after mid moved under it",
       [](Transform&, Transform& m, Transform& o) {
         m.SetParent(&o, false);
         (void)m.position();  // cache the new pose, then move the parent
         o.Translate({1, 0, 0});
       },
       {1, 5, 2}},
      {"mid taken out to the root",
       [](Transform&, Transform& m, Transform&) { m.SetParent(nullptr, false); },
       {0, 0, 2}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    Transform& root = Make("root")->transform();
    Transform& mid = Make("mid", &root.object())->transform();
    Transform& leaf = Make("leaf", &mid.object())->transform();
    Transform& other = Make("other")->transform();
    root.SetLocalPosition({1, 0, 0});
    mid.SetLocalPosition({0, 0, 1});
    leaf.SetLocalPosition({0, 0, 1});
    other.SetLocalPosition({0, 5, 0});
    ExpectNear(leaf.position(), {1, 0, 2});  // fills the caches
    c.change(root, mid, other);
    ExpectNear(leaf.position(), c.leafPosition);
    ExpectNear(leaf.InverseTransformPoint(leaf.position()), {0, 0, 0});
    // The w of 1 makes the matrix apply its translation; with 0 the result would be zero.
    ExpectNear(Vec3(leaf.localToWorldMatrix() * Vec4(0, 0, 0, 1)), c.leafPosition);
    DestroyImmediate(&root.object());
    DestroyImmediate(&other.object());
    Step();
  }
}

TEST_F(TransformCacheTest, RotationAndScaleFollowTheParentChain) {
  Transform& root = Make("root")->transform();
  Transform& child = Make("child", &root.object())->transform();
  child.SetLocalEulerAngles({0, 90, 0});
  ExpectNear(child.forward(), {1, 0, 0});
  root.SetLocalEulerAngles({0, 90, 0});
  // The two yaws add up to 180 degrees, so forward points back along Z.
  ExpectNear(child.forward(), {0, 0, -1});
  root.SetLocalScale({1, 3, 1});
  // The factor lies on Y, the axis both yaws turn about, so it reaches the child without moving to
  // another axis.
  ExpectNear(child.lossyScale(), {1, 3, 1});
  root.SetRotation(Quat(1, 0, 0, 0));
  ExpectNear(child.forward(), {1, 0, 0});
}

}  // namespace
}  // namespace sc
