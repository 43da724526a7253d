// World-to-screen projection of the camera: where points land on the screen at two
// resolutions and in a part-screen viewport, what is behind, and that a screen ray
// goes back through the point it came from.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class CameraTest : public test::SceneFixture {
 protected:
  Camera* MakeCamera(Vec3 pos, Vec3 euler, float fov = 60) {
    auto* o = Make("Cam");
    o->transform().SetPosition(pos);
    o->transform().SetEulerAngles(euler);
    auto* c = o->AddComponent<Camera>();
    c->fieldOfView = fov;
    return c;
  }
  void TearDown() override {
    Screen::SetSize(1280, 720);
    SceneFixture::TearDown();
  }
};

TEST_F(CameraTest, ProjectsAtTwoResolutions) {
  struct Case {
    int w, h;
  };
  for (Case res : {Case{1280, 720}, Case{1920, 1080}, Case{2400, 1080}}) {
    Screen::SetSize(res.w, res.h);
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0}, 60);
    const float W = float(res.w), H = float(res.h);
    // Straight ahead lands in the middle, 10 m away.
    Vec3 c = cam->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(c.x, W / 2, 0.5f);
    EXPECT_NEAR(c.y, H / 2, 0.5f);
    EXPECT_NEAR(c.z, 10, 1e-3f);
    // At the top edge of a 60 degree view: tan(30) * distance up.
    Vec3 top = cam->WorldToScreenPoint({0, std::tan(30 * math::Deg2Rad) * 10, 10});
    EXPECT_NEAR(top.y, H, 0.5f) << res.w;
    // +X is to the right, +Y up (origin bottom-left).
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 10}).x, W / 2);
    EXPECT_LT(cam->WorldToScreenPoint({0, -1, 10}).y, H / 2);
    // Behind the camera: negative depth.
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0);
    Destroy(&cam->object());
    Step();
  }
}

TEST_F(CameraTest, TurnedCameraAndRayRoundTrip) {
  Screen::SetSize(1920, 1080);
  // Yawed 90 degrees right: it looks along +X.
  Camera* cam = MakeCamera({5, 2, -3}, {10, 90, 0}, 45);
  Vec3 ahead = cam->transform().position() + cam->transform().forward() * 20.0f;
  Vec3 s = cam->WorldToScreenPoint(ahead);
  EXPECT_NEAR(s.x, 960, 0.5f);
  EXPECT_NEAR(s.y, 540, 0.5f);
  EXPECT_GT(cam->transform().forward().x, 0.9f);

  for (Vec2 p : {Vec2(960, 540), Vec2(0, 0), Vec2(1900, 100), Vec2(300, 1000)}) {
    Ray r = cam->ScreenPointToRay(p);
    Vec3 back = cam->WorldToScreenPoint(r.GetPoint(37));
    EXPECT_NEAR(back.x, p.x, 0.5f) << p.x << "," << p.y;
    EXPECT_NEAR(back.y, p.y, 0.5f) << p.x << "," << p.y;
    EXPECT_GT(back.z, 0);
  }
}

TEST_F(CameraTest, ViewportRectMapsIntoItsPartOfTheScreen) {
  Screen::SetSize(1600, 900);
  Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0}, 60);
  cam->rect = {0.5f, 0, 0.5f, 0.5f};  // bottom-right quarter
  Vec3 c = cam->WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(c.x, 1200, 0.5f);
  EXPECT_NEAR(c.y, 225, 0.5f);
  EXPECT_NEAR(cam->aspect(), 800.0f / 450.0f, 1e-4f);
  Ray r = cam->ScreenPointToRay({1200, 225});
  EXPECT_NEAR(r.direction.z, 1, 1e-4f);
}

TEST_F(CameraTest, MainCameraIsTaggedElseDeepest) {
  Camera* a = MakeCamera({0, 0, 0}, {0, 0, 0});
  Camera* b = MakeCamera({0, 0, 0}, {0, 0, 0});
  b->depth = 5;
  Step();
  EXPECT_EQ(Camera::main(), b);
  a->object().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), a);
  a->SetEnabled(false);
  EXPECT_EQ(Camera::main(), b) << "a disabled camera is never the main one";
}

}  // namespace
}  // namespace sc
