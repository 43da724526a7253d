// The orbit camera's axes and how it follows its target.
#include <gtest/gtest.h>

#include <cmath>

#include "kits/KitFixture.h"
#include "kits/camera/OrbitCamera.h"

namespace sc {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(OrbitAxisTest, HorizontalWrapsAndVerticalClamps) {
  struct Case {
    bool horizontal;
    float start, delta, expected;
  };
  const Case cases[] = {
      {true, 350, 20, 10},  {true, 10, -30, 340},   {true, 0, 720, 0},    {true, 0, 80, 80},
      {true, 100, -460, 0}, {false, 0.5f, 0.9f, 1}, {false, 0.5f, -2, 0}, {false, 0.2f, 0.3f, 0.5f},
  };
  for (const Case& c : cases) {
    OrbitCamera cam;
    OrbitAxis& axis = c.horizontal ? cam.xAxis : cam.yAxis;
    axis.Set(c.start);
    axis.Add(c.delta);
    EXPECT_NEAR(axis.value, c.expected, 1e-3f) << (c.horizontal ? "x " : "y ") << c.start << " + " << c.delta;
  }
}

TEST(OrbitAxisTest, NotANumberLeavesTheAxisAlone) {
  OrbitCamera cam;
  cam.xAxis.Set(45);
  cam.xAxis.Add(NAN);
  cam.yAxis.Add(INFINITY);
  EXPECT_FLOAT_EQ(cam.xAxis.value, 45);
  EXPECT_FLOAT_EQ(cam.yAxis.value, 0.5f);
}

class OrbitCameraTest : public test::KitFixture {
 protected:
  SceneObject* target = nullptr;
  OrbitCamera* cam = nullptr;
  void SetUp() override {
    KitFixture::SetUp();
    target = Make("Tank");
    cam = Make("OrbitCam")->AddComponent<OrbitCamera>();
    cam->follow = target;
    cam->lookAt = target;
    cam->lookAtOffset = {0, 0, 0};
    cam->radius = 10;
    cam->minPitch = 0;
    cam->maxPitch = 60;
  }
};

TEST_F(OrbitCameraTest, SitsOnItsOrbitFacingTheTarget) {
  struct Case {
    float x, y;
    Vec3 expected;  // camera position around a target at the origin
  };
  const float h = 10 * std::sin(60 * math::Deg2Rad), r = 10 * std::cos(60 * math::Deg2Rad);
  const Case cases[] = {
      {0, 0, {0, 0, -10}},   // behind, level
      {90, 0, {-10, 0, 0}},  // heading +X: the camera is on the -X side
      {180, 0, {0, 0, 10}},
      {0, 1, {0, h, -r}},  // top of the orbit, looking down
  };
  for (const Case& c : cases) {
    cam->xAxis.Set(c.x);
    cam->yAxis.Set(c.y);
    Step();
    SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
    ExpectNear(cam->transform().position(), c.expected);
    ExpectNear(cam->transform().forward(), glm::normalize(-c.expected));
  }
}

TEST_F(OrbitCameraTest, FollowsAMovingTargetAndNormalisesWrittenAxes) {
  cam->xAxis.value = 450;  // written straight in, as a drag handler might
  cam->yAxis.value = 3;
  target->transform().SetPosition({20, 0, 5});
  Step();
  EXPECT_FLOAT_EQ(cam->xAxis.value, 90);
  EXPECT_FLOAT_EQ(cam->yAxis.value, 1);
  Vec3 before = cam->transform().position();
  target->transform().SetPosition({25, 1, 5});
  // Turning the target does not swing the orbit: only the axes do.
  target->transform().SetRotation(math::Euler(0, 70, 0));
  Step();
  ExpectNear(cam->transform().position() - before, {5, 1, 0});
}

}  // namespace
}  // namespace sc
