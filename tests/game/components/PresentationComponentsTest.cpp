// The small presentation components: the pulsing image, the turntable and the
// scrolling water.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/components/AlphaAdjustment.h"
#include "game/components/OnButtonPressed.h"
#include "game/components/RotateCamera.h"
#include "game/components/WaterfallController.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

using PresentationComponentsTest = test::SceneFixture;

// The pulse starts from zero whatever alpha the image had: it begins at 1 here, yet 0.5 is
// expected after 50 frames, or 1 s. The peak comes at 100 frames and the next zero at 200.
TEST_F(PresentationComponentsTest, AlphaPulsesInOverTwoSecondsAndOutOverTwo) {
  auto* o = Make("Hint");
  o->AddComponent<RectTransform>();
  auto* img = o->AddComponent<Image>();
  img->color = Color{0.2f, 0.4f, 0.6f, 1};
  auto* pulse = o->AddComponent<AlphaAdjustment>();
  pulse->targetImage = img;
  const float dt = 0.02f;
  struct Check {
    int frames;  // frames of 0.02 s from the start
    float alpha;
  } checks[] = {{50, 0.5f}, {100, 1.0f}, {150, 0.5f}, {200, 0.0f}, {250, 0.5f}};
  int done = 0;
  for (const auto& c : checks) {
    // The checks count frames from the start, so only the difference is stepped: 50 first, then
    // 100 - 50 = 50 more.
    Step(c.frames - done, dt);
    done = c.frames;
    // Float steps may reach a turning point one frame late.
    EXPECT_NEAR(img->color.a, c.alpha, 0.025f) << "after " << c.frames * dt << " s";
  }
  EXPECT_FLOAT_EQ(img->color.r, 0.2f) << "only the alpha changes";
  EXPECT_FLOAT_EQ(img->color.b, 0.6f);
}

TEST_F(PresentationComponentsTest, TurntableTurnsAboutItsOwnVerticalAxis) {
  auto* o = Make("Turntable");
  o->transform().SetLocalEulerAngles({0, 10, 0});
  o->AddComponent<RotateCamera>()->rotateSpeed = 30;
  // One second at 30 degrees per second takes the starting 10 to 40; the tolerance is just over
  // one frame's turn of 0.5 degrees.
  Step(60, 1.0f / 60.0f);
  EXPECT_NEAR(o->transform().localEulerAngles().y, 40.0f, 0.6f);
  Time::SetTimeScale(0);
  Step(30);
  EXPECT_NEAR(o->transform().localEulerAngles().y, 40.0f, 0.6f) << "game time drives it";
}

TEST_F(PresentationComponentsTest, WaterScrollsWithGameTimeOnItsOwnMaterial) {
  auto shared = MakeMaterial("water", colors::White, "water");
  auto* o = Make("Water");
  auto* rend = o->AddComponent<MeshRenderer>();
  rend->sharedMaterial = shared;
  o->AddComponent<WaterfallController>();
  Step(500, 0.02f);  // 10 s of game time
  // Ten seconds give 3.0, so the water moves 0.3 per second and the offset is not wrapped into
  // 0..1.
  EXPECT_NEAR(rend->material().mainTextureOffset.x, 3.0f, 0.01f);
  EXPECT_FLOAT_EQ(rend->material().mainTextureOffset.y, 0.0f);
  EXPECT_FLOAT_EQ(shared->mainTextureOffset.x, 0.0f) << "other water keeps its place";
}

TEST_F(PresentationComponentsTest, PressedHookFiresOnPressOnly) {
  auto* o = Make("Pad");
  auto* pressed = o->AddComponent<OnButtonPressed>();
  PointerEventData e;
  pressed->OnPointerDown(e);  // an empty hook does nothing
  int n = 0;
  // The listener joins after the first press, so the count covers the second press alone.
  pressed->buttonDown.Add([&] { ++n; });
  pressed->OnPointerDown(e);
  EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace sc
