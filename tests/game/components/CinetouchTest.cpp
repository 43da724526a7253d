// The showroom drag turns the orbit camera: degrees for the horizontal axis
// (factor 200), the 0..1 vertical axis without it.
#include <gtest/gtest.h>

#include "game/components/Cinetouch.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

using CinetouchTest = test::SceneFixture;

TEST_F(CinetouchTest, DragTurnsTheOrbitCamera) {
  auto* cam = Make("ShowroomCam")->AddComponent<OrbitCamera>();
  cam->xAxis.value = 10;
  cam->yAxis.value = 0.5f;
  auto* field = Make("Area")->AddComponent<TouchField>();
  auto* touch = Make("Cinetouch")->AddComponent<Cinetouch>();
  touch->cineCam = cam;
  touch->touchField = field;
  Step(1, 0.02f);  // everything started, nothing pressed
  EXPECT_FLOAT_EQ(cam->xAxis.value, 10);

  // Fed as the field's measurement of the last frame: 10 px right, 5 px up.
  field->SetEnabled(false);
  field->TouchDist = {10, 5};
  Step(1, 0.02f);
  EXPECT_NEAR(cam->xAxis.value, 90, 1e-3f) << "10 px x 200 x 2 x 0.02 s = 80 degrees";
  EXPECT_NEAR(cam->yAxis.value, 0.7f, 1e-5f) << "5 px x 2 x 0.02 s = 0.2";

  touch->SenstivityX = 1;
  field->TouchDist = {-20, 0};
  Step(1, 0.02f);
  EXPECT_NEAR(cam->xAxis.value, 10, 1e-3f);

  field->TouchDist = {0, 100};
  Step(1, 0.02f);
  EXPECT_FLOAT_EQ(cam->yAxis.value, 1.0f) << "the vertical axis stops at its top";
}

TEST_F(CinetouchTest, MissingReferencesDoNothing) {
  auto* touch = Make("Cinetouch")->AddComponent<Cinetouch>();
  Step(3);
  EXPECT_FALSE(touch->cineCam);
}

}  // namespace
}  // namespace sc
