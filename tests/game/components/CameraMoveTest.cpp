// The track camera: per-frame speed steps toward +/-20 while the screen is held
// on one half, nothing on the middle column, nothing when switched off, and the
// speed is kept after release.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "game/components/CameraMove.h"
#include "kits/camera/DollyCart.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Holds the mouse on one side of a 1280 px wide screen and reads the speed that CameraMove gives
// its cart. The button stays down after Hold, so successive calls continue one press and the speed
// carries over between them.
class CameraMoveTest : public test::SceneFixture {
 protected:
  CameraMove* move = nullptr;
  DollyCart* cart = nullptr;
  void SetUp() override {
    SceneFixture::SetUp();
    Input::Reset();
    Screen::SetSize(1280, 720);
    auto* cartObj = Make("Cart");
    cart = cartObj->AddComponent<DollyCart>();
    move = Make("CameraMove")->AddComponent<CameraMove>();
    move->dollyCart = cartObj;
    Step();
  }
  void TearDown() override {
    Input::Reset();
    SceneFixture::TearDown();
  }
  void Hold(float x, int frames) {
    Input::SetMousePosition({x, 300});
    Input::SetMouseButton(0, true);
    Step(frames);
  }
};

TEST_F(CameraMoveTest, SpeedStepsPerFrameUpToTheBoundBothWays) {
  // Each frame adds or takes 2. From 10, ten frames right would give 30 but stop at 20; three
  // frames left give 14, and thirty more stop at -20. At x 640, half of 1280, the speed stays.
  struct Case {
    float x;
    int frames;
    float speed;
  } steps[] = {{1000, 1, 2}, {1000, 4, 10}, {1000, 10, 20}, {200, 3, 14}, {200, 30, -20}, {640, 5, -20}};
  for (const auto& s : steps) {
    Hold(s.x, s.frames);
    EXPECT_FLOAT_EQ(cart->speed, s.speed) << "x " << s.x << " for " << s.frames;
  }
  // The last held position is kept, with z at zero.
  EXPECT_EQ(move->Difference, Vec3(640, 300, 0));
}

TEST_F(CameraMoveTest, FifteenFramesOnTheRightStopAtTwenty) {
  Hold(900, 15);
  EXPECT_FLOAT_EQ(cart->speed, 20);
}

TEST_F(CameraMoveTest, ReleaseKeepsTheSpeed) {
  Hold(900, 3);
  Input::SetMouseButton(0, false);
  // The pointer moves to the left half, which would lower the speed if the released button still
  // counted.
  Input::SetMousePosition({100, 100});
  Step(10);
  EXPECT_FLOAT_EQ(cart->speed, 6);
}

TEST_F(CameraMoveTest, SwitchedOffByTheLimit) {
  // Zero and negative limits both switch the movement off.
  for (float limit : {0.0f, -5.0f}) {
    move->rotateLimit = limit;
    Hold(1000, 5);
    EXPECT_FLOAT_EQ(cart->speed, 0) << "limit " << limit;
  }
}

}  // namespace
}  // namespace sc
