// Impulse shake: felt at once, dying away, back to rest, and only within reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "kits/KitFixture.h"
#include "kits/camera/CameraBrain.h"
#include "kits/camera/CameraImpulseListener.h"
#include "kits/camera/CameraImpulseSource.h"
#include "kits/camera/VirtualCamera.h"

namespace sc {
namespace {

// Fires impulses from one source and checks the shake through listeners on plain cameras, through
// the brain, or by sampling ShakeAt directly. Live impulses are shared static state rather than
// part of the source, so they are cleared on both sides of each test. GenerateImpulse only starts
// a shake; time has to advance before its effect is measured.
class CameraImpulseTest : public test::KitFixture {
 protected:
  CameraImpulseSource* source = nullptr;
  void SetUp() override {
    KitFixture::SetUp();
    CameraImpulseSource::ClearImpulses();
    source = Make("Gun")->AddComponent<CameraImpulseSource>();
    source->defaultVelocity = {0, -0.5f, 0};
    source->duration = 0.5f;
  }
  void TearDown() override {
    CameraImpulseSource::ClearImpulses();
    KitFixture::TearDown();
  }
};

TEST_F(CameraImpulseTest, ShakesAPlainCameraThenDiesAwayBackToRest) {
  SceneObject* camObj = Make("Camera");
  camObj->transform().SetPosition({1, 2, 3});
  camObj->AddComponent<CameraImpulseListener>();
  Step();
  source->GenerateImpulse(1);
  float early = 0, late = 0;
  for (int i = 0; i < 30; ++i) {  // 0.5 s at 60 fps
    Step();
    float d = glm::length(camObj->transform().position() - Vec3(1, 2, 3));
    // The first ten frames (to about 0.17 s) are compared with the last ten (from about 0.33 s).
    // The middle ten are ignored, so the exact shape of the decay does not matter.
    if (i < 10) early = std::max(early, d);
    if (i >= 20) late = std::max(late, d);
  }
  EXPECT_GT(early, 0.2f);
  EXPECT_LT(late, early * 0.5f);
  // Thirty frames only just reach the 0.5 s duration; a few more make sure that the impulse has
  // expired.
  Step(5);
  EXPECT_EQ(CameraImpulseSource::activeImpulses(), 0);
  // Exact equality shows that the shake's offsets were taken back out and did not add up into
  // drift.
  EXPECT_EQ(camObj->transform().position(), Vec3(1, 2, 3));
}

TEST_F(CameraImpulseTest, AFollowScriptMovingTheCameraIsNotFoughtByTheShake) {
  SceneObject* camObj = Make("Camera");
  camObj->AddComponent<CameraImpulseListener>();
  source->GenerateImpulse(1);
  Step(3);
  // This lands in the middle of a shake. Subtracting an old offset from the new position would
  // leave the camera slightly off 50, which the exact comparison below would catch.
  camObj->transform().SetPosition({50, 0, 0});  // placed afresh by something else
  Step(40);
  EXPECT_EQ(camObj->transform().position(), Vec3(50, 0, 0));
}

TEST_F(CameraImpulseTest, FarListenersFeelNothingWithinAnImpactRadius) {
  source->impactRadius = 20;
  source->GenerateImpulse(1);
  // ShakeAt is sampled without any listener, so moving the clock on is enough. The two sample
  // points lie 5 and 25 units out, on either side of the radius of 20.
  Time::BeginFrame(0.01f);
  EXPECT_NE(CameraImpulseSource::ShakeAt({5, 0, 0}), Vec3(0, 0, 0));
  EXPECT_EQ(CameraImpulseSource::ShakeAt({25, 0, 0}), Vec3(0, 0, 0));
}

TEST_F(CameraImpulseTest, TheBrainAddsTheVirtualCamerasShakeWithoutMovingIt) {
  SceneObject* main = Make("Main Camera");
  main->AddComponent<Camera>();
  auto* brain = main->AddComponent<CameraBrain>();
  auto* v = Make("GunCam")->AddComponent<VirtualCamera>();
  v->transform().SetPosition({0, 10, 0});
  v->object().AddComponent<CameraImpulseListener>();
  Step();
  source->GenerateImpulse(1);
  Step(2);
  EXPECT_GT(glm::length(brain->transform().position() - Vec3(0, 10, 0)), 0.05f);
  // The shake belongs in the brain's output only; written to the virtual camera, it would displace
  // the shot itself.
  EXPECT_EQ(v->transform().position(), Vec3(0, 10, 0));
}

}  // namespace
}  // namespace sc

namespace sc {
namespace {

// Reduced shake: the same impulse moves the view a quarter as far.
TEST_F(CameraImpulseTest, TheShakeScaleReducesEveryShake) {
  source->GenerateImpulse(1);
  Step();
  // Both samples are taken without a Step between them, so the decay is the same and only the
  // scale can change the length.
  const float full = glm::length(CameraImpulseSource::ShakeAt({0, 0, 0}));
  ASSERT_GT(full, 0);
  CameraImpulseSource::SetShakeScale(0.25f);
  EXPECT_NEAR(glm::length(CameraImpulseSource::ShakeAt({0, 0, 0})), full * 0.25f, 1e-5f);
  // The scale is 0.25 at this point, so reading 1 afterwards shows that NaN resets it rather than
  // being ignored.
  CameraImpulseSource::SetShakeScale(std::nanf(""));
  EXPECT_FLOAT_EQ(CameraImpulseSource::shakeScale(), 1) << "nonsense: full shake";
  CameraImpulseSource::SetShakeScale(3);
  EXPECT_FLOAT_EQ(CameraImpulseSource::shakeScale(), 1) << "never more than full";
}

}  // namespace
}  // namespace sc
