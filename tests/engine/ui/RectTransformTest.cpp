// UI layout at two resolutions: the canvas scales the 1920x1080 reference, anchors
// follow the screen, and nested rects keep their place inside their parent.
#include <gtest/gtest.h>

#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Places rects by anchor, position, size and pivot, then compares WorldRect and ClipRect with
// pixels worked out by hand. SetUp leaves the screen size alone, so each test sets its own, and
// may do so after building its nodes because the rects follow the current size. Node returns the
// RectTransform, whose object() can be the parent of the next node.
class RectTransformTest : public test::SceneFixture {
 protected:
  SceneObject* canvas = nullptr;
  void SetUp() override {
    SceneFixture::SetUp();
    canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
  }
  // The screen size is static and would outlive the fixture, so it goes back to 1280x720.
  void TearDown() override {
    Screen::SetSize(1280, 720);
    SceneFixture::TearDown();
  }
  // pos runs from the anchor to the pivot: with the default pivot it places the rect's centre,
  // with {0, 0} its bottom left corner.
  RectTransform* Node(SceneObject* parent, Vec2 anchor, Vec2 pos, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    auto* o = Make("n", parent);
    auto* r = o->AddComponent<RectTransform>();
    r->Set(anchor, pos, size, pivot);
    return r;
  }
};

void ExpectRect(const Rect& r, float x, float y, float w, float h, const char* what) {
  EXPECT_NEAR(r.x, x, 0.01f) << what;
  EXPECT_NEAR(r.y, y, 0.01f) << what;
  EXPECT_NEAR(r.width, w, 0.01f) << what;
  EXPECT_NEAR(r.height, h, 0.01f) << what;
}

TEST_F(RectTransformTest, SameLayoutAtTwoResolutions) {
  RectTransform* centre = Node(canvas, {0.5f, 0.5f}, {0, 100}, {400, 200});
  RectTransform* topRight = Node(canvas, {1, 1}, {-150, -60}, {300, 120});
  RectTransform* bottomLeft = Node(canvas, {0, 0}, {0, 0}, {200, 100}, {0, 0});
  // Anchored to the middle of the parent's left edge: at scale 1 that gives 760 + 50 - 50 = 760
  // across and 640 - 50 = 590 up.
  RectTransform* child = Node(&centre->object(), {0, 0.5f}, {50, 0}, {100, 100});

  Screen::SetSize(1920, 1080);  // scale 1
  ExpectRect(centre->WorldRect(), 760, 540 + 100 - 100, 400, 200, "centre @1080");
  ExpectRect(topRight->WorldRect(), 1920 - 150 - 150, 1080 - 60 - 60, 300, 120, "top right @1080");
  ExpectRect(bottomLeft->WorldRect(), 0, 0, 200, 100, "bottom left @1080");
  ExpectRect(child->WorldRect(), 760 + 50 - 50, 640 - 50, 100, 100, "child @1080");

  Screen::SetSize(1280, 720);  // scale 2/3: every reference pixel is 2/3 of a pixel
  const float k = 2.0f / 3.0f;
  ASSERT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), k, 1e-5f);
  ExpectRect(centre->WorldRect(), 640 - 200 * k, 360 + 100 * k - 100 * k, 400 * k, 200 * k, "centre @720");
  ExpectRect(topRight->WorldRect(), 1280 - 300 * k, 720 - 120 * k, 300 * k, 120 * k, "top right @720");
  ExpectRect(bottomLeft->WorldRect(), 0, 0, 200 * k, 100 * k, "bottom left @720");
  Rect c = centre->WorldRect();
  ExpectRect(child->WorldRect(), c.x, c.y + c.height / 2 - 50 * k, 100 * k, 100 * k, "child @720");
}

TEST_F(RectTransformTest, StretchAndWideScreens) {
  auto* full = Make("full", canvas)->AddComponent<RectTransform>();
  full->Stretch(20);
  Screen::SetSize(1920, 1080);
  ExpectRect(full->WorldRect(), 20, 20, 1880, 1040, "margin @1080");
  // A phone 20:9 screen: matching halfway between width and height.
  Screen::SetSize(2400, 1080);
  // Height alone would give 1080/1080 = 1 and width alone 2400/1920 = 1.25. The checks ask only
  // for something between, and the margin is then computed from the actual factor.
  float s = canvas->GetComponent<Canvas>()->scaleFactor();
  EXPECT_GT(s, 1.0f);
  EXPECT_LT(s, 2400.0f / 1920.0f);
  ExpectRect(full->WorldRect(), 20 * s, 20 * s, 2400 - 40 * s, 1080 - 40 * s, "margin @phone");
}

TEST_F(RectTransformTest, ClipRectComesFromTheClippingParent) {
  Screen::SetSize(1920, 1080);
  RectTransform* view = Node(canvas, {0.5f, 0.5f}, {0, 0}, {600, 300});
  view->clipChildren = true;
  // Centred on the view's left edge, the item spans 560 to 760 and half of it sticks out. ClipRect
  // still returns the view's full rect, not the overlap.
  RectTransform* item = Node(&view->object(), {0, 0.5f}, {0, 0}, {200, 100});
  Rect clip = item->ClipRect();
  ExpectRect(clip, 660, 390, 600, 300, "clip");
  // Having no clip is expressed as a huge rect, not an empty one.
  EXPECT_GT(view->ClipRect().width, 1e5f) << "the viewport itself is not clipped";
}

}  // namespace
}  // namespace sc
