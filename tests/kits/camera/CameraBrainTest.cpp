// The brain shows the highest-priority live virtual camera and blends between them.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "kits/KitFixture.h"
#include "kits/camera/CameraBrain.h"
#include "kits/camera/VirtualCamera.h"

namespace sc {
namespace {

// Drives a CameraBrain on a tagged main camera and checks which virtual camera it shows, and how
// it moves from one to the next. Tests create virtual cameras with Vcam, change their priority,
// enabled state or targets, and then call Step so that the brain picks up the change. Results are
// read from the brain's own transform and the Camera beside it, which take on the chosen camera's
// position and lens.
class CameraBrainTest : public test::KitFixture {
 protected:
  Camera* cam = nullptr;
  CameraBrain* brain = nullptr;
  void SetUp() override {
    KitFixture::SetUp();
    SceneObject* main = Make("Main Camera");
    main->SetTag("MainCamera");
    cam = main->AddComponent<Camera>();
    brain = main->AddComponent<CameraBrain>();
    // With a blend of one second, elapsed seconds read directly as the fraction of the blend.
    brain->blendTime = 1;
  }
  VirtualCamera* Vcam(const std::string& name, int priority, Vec3 at, float fov) {
    auto* v = Make(name)->AddComponent<VirtualCamera>();
    v->priority = priority;
    v->lensFieldOfView = fov;
    v->transform().SetPosition(at);
    return v;
  }
};

TEST_F(CameraBrainTest, CutsToTheFirstCameraAndShowsTheHighestPriority) {
  Vcam("Low", 10, {0, 0, 0}, 60);
  VirtualCamera* high = Vcam("High", 20, {5, 2, 0}, 35);
  Step();
  EXPECT_EQ(brain->activeCamera(), high);
  // There was no earlier camera to blend from on the first frame, so the brain must cut.
  EXPECT_FALSE(brain->isBlending());
  EXPECT_EQ(brain->transform().position(), Vec3(5, 2, 0));
  EXPECT_FLOAT_EQ(cam->fieldOfView, 35);
  // The camera's lens is read every frame (a zoom slider drives it).
  high->lensFieldOfView = 20;
  Step();
  EXPECT_FLOAT_EQ(cam->fieldOfView, 20);
}

TEST_F(CameraBrainTest, BlendsToTheNextCameraOverTheBlendTime) {
  VirtualCamera* low = Vcam("Low", 10, {0, 0, 0}, 60);
  VirtualCamera* high = Vcam("High", 20, {10, 0, 0}, 40);
  Step();
  // Taking the higher camera away makes the lower one the next choice, which starts a blend
  // instead of a cut.
  high->object().SetActive(false);
  Step();
  EXPECT_EQ(brain->activeCamera(), low);
  EXPECT_TRUE(brain->isBlending());
  StepSeconds(0.5f);  // half way, eased: at the middle exactly
  // Position runs from 10 to 0 and field of view from 40 to 60, so the middles are 5 and 50. The
  // tolerances cover a sample that lands a frame off the exact middle.
  EXPECT_NEAR(brain->transform().position().x, 5, 0.3f);
  EXPECT_NEAR(cam->fieldOfView, 50, 1.5f);
  // 0.5 + 0.55 = 1.05 s, just past the blend time, so the values must now match exactly.
  StepSeconds(0.55f);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_EQ(brain->transform().position(), Vec3(0, 0, 0));
  EXPECT_FLOAT_EQ(cam->fieldOfView, 60);
}

TEST_F(CameraBrainTest, AmongEqualPrioritiesTheLastEnabledWins) {
  VirtualCamera* a = Vcam("A", 10, {1, 0, 0}, 60);
  VirtualCamera* b = Vcam("B", 10, {2, 0, 0}, 60);
  Step();
  EXPECT_EQ(brain->activeCamera(), b);
  // Switching it off and on makes it the latest enabled; until then the camera created second had
  // won.
  a->SetEnabled(false);
  a->SetEnabled(true);
  Step();
  EXPECT_EQ(brain->activeCamera(), a);
}

TEST_F(CameraBrainTest, EnabledListHoldsOnlyLiveCameras) {
  VirtualCamera* a = Vcam("A", 1, {1, 0, 0}, 60);
  VirtualCamera* b = Vcam("B", 2, {2, 0, 0}, 60);
  VirtualCamera* c = Vcam("C", 3, {3, 0, 0}, 60);
  Step();
  std::vector<VirtualCamera*> live = {nullptr};  // stale contents are dropped
  VirtualCamera::Enabled(live);
  EXPECT_EQ(live, (std::vector<VirtualCamera*>{a, b, c}));
  // A disabled component and an inactive object must both drop out of the list.
  b->SetEnabled(false);
  c->object().SetActive(false);
  VirtualCamera::Enabled(live);
  EXPECT_EQ(live, (std::vector<VirtualCamera*>{a}));
  EXPECT_EQ(VirtualCamera::Enabled(), live);
  EXPECT_EQ(VirtualCamera::Highest(), a);
  // A destroyed camera has to leave the list at once, or callers would be handed a dangling
  // pointer.
  DestroyImmediate(&a->object());
  VirtualCamera::Enabled(live);
  EXPECT_TRUE(live.empty());
  EXPECT_EQ(VirtualCamera::Highest(), nullptr);
}

TEST_F(CameraBrainTest, NoLiveCameraLeavesTheMainCameraAlone) {
  VirtualCamera* v = Vcam("Only", 10, {3, 3, 3}, 50);
  Step();
  v->object().SetActive(false);
  // This differs from the camera's {3, 3, 3}, so a brain still writing the old shot would be
  // noticed.
  brain->transform().SetPosition({7, 7, 7});
  Step();
  EXPECT_EQ(brain->transform().position(), Vec3(7, 7, 7));
}

TEST_F(CameraBrainTest, VirtualCameraFollowsAndLooksAtItsTargets) {
  SceneObject* jeep = Make("Jeep");
  jeep->transform().SetPosition({0, 0, 20});
  jeep->transform().SetRotation(math::Euler(0, 90, 0));  // facing +X
  VirtualCamera* v = Vcam("Chase", 10, {0, 0, 0}, 60);
  v->follow = jeep;
  v->lookAt = jeep;
  // A yaw of 90 degrees turns local +Z into world +X, so this offset becomes (-6, 2, 0). Added to
  // the jeep's (0, 0, 20), it gives the expected (-6, 2, 20).
  v->followOffset = {0, 2, -6};  // behind, in the jeep's own axes
  v->lookAtOffset = {0, 0, 0};
  Step();
  Vec3 p = brain->transform().position();
  EXPECT_NEAR(p.x, -6, 1e-3f);
  EXPECT_NEAR(p.y, 2, 1e-3f);
  EXPECT_NEAR(p.z, 20, 1e-3f);
  Vec3 toJeep = glm::normalize(Vec3(0, 0, 20) - p);
  EXPECT_GT(glm::dot(brain->transform().forward(), toJeep), 0.999f);
}

}  // namespace
}  // namespace sc
