// Per-frame axis deltas (drags, the pad's aim stick) sum within a frame and are
// gone the next, while set axes and clamping keep working beside them.
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace sc {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, AxisDeltasSumWithinAFrameAndEndWithIt) {
  Input::AddAxisDelta("Mouse X", 3);
  Input::AddAxisDelta("Mouse X", 4.5f);
  Input::AddAxisDelta("Horizontal", 0.75f);
  Input::AddAxisDelta("Horizontal", 0.75f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 7.5f);  // mouse deltas are not clamped
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
  Input::EndFrame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  // The next frame starts from zero, not from what the last one left.
  Input::AddAxisDelta("Mouse X", -2);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), -2.0f);
  // A set axis and a delta on it add up.
  Input::SetAxis("Vertical", 0.5f);
  Input::AddAxisDelta("Vertical", -0.25f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.25f);
  Input::EndFrame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.5f);
}

// On-screen buttons: down and up hold for the frame they happened in, and a
// button pressed again later (its entry kept) reports afresh.
TEST_F(InputTest, ButtonDownAndUpLastTheirFrame) {
  struct Case {
    const char* what;
    bool held, down, up;
  };
  auto expect = [](const Case& c) {
    EXPECT_EQ(Input::GetButton("Fire2"), c.held) << c.what;
    EXPECT_EQ(Input::GetButtonDown("Fire2"), c.down) << c.what;
    EXPECT_EQ(Input::GetButtonUp("Fire2"), c.up) << c.what;
  };
  expect({"never pressed", false, false, false});
  Input::SetButton("Fire2", true);
  expect({"pressed", true, true, false});
  Input::SetButton("Fire2", true);
  expect({"pressed twice in a frame", true, true, false});
  Input::EndFrame();
  expect({"held on", true, false, false});
  Input::SetButton("Fire2", false);
  expect({"released", false, false, true});
  Input::EndFrame();
  expect({"after the release", false, false, false});
  Input::SetButton("Fire2", true);
  Input::SetButton("Fire2", false);
  expect({"tapped within a frame", false, true, true});
  Input::EndFrame();
  expect({"after the tap", false, false, false});
  Input::SetButton("Fire2", true);
  expect({"pressed again", true, true, false});
  EXPECT_FALSE(Input::GetButtonDown("Jump"));
  Input::Reset();
  expect({"after a reset", false, false, false});
}

}  // namespace
}  // namespace sc
