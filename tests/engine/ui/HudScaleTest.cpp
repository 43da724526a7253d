// HUD scale groups: everything under a UiScale grows about its own anchor (a
// corner control grows out of its corner toward the centre, its children with
// it), stretched panels keep filling their parent, a group's fit limit caps it on
// a screen shape where it would not fit, the nearest group decides, and taps
// follow the grown rectangles.
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/EventSystem.h"
#include "engine/ui/HudScale.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

class HudScaleTest : public test::SceneFixture {
 protected:
  SceneObject* canvas = nullptr;
  SceneObject* hud = nullptr;
  UiScale* group = nullptr;
  void SetUp() override {
    SceneFixture::SetUp();
    EventSystem::Reset();
    Screen::SetSize(1920, 1080);  // canvas scale 1: reference pixels are screen pixels
    canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    hud = Make("HUD", canvas);
    hud->AddComponent<RectTransform>()->Stretch();
    group = hud->AddComponent<UiScale>();
  }
  RectTransform* Node(SceneObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    auto* o = Make("n", parent);
    auto* r = o->AddComponent<RectTransform>();
    r->Set(anchor, pos, size);
    return r;
  }
};

void ExpectRect(const Rect& r, float x, float y, float w, float h, const char* what) {
  EXPECT_NEAR(r.x, x, 0.01f) << what;
  EXPECT_NEAR(r.y, y, 0.01f) << what;
  EXPECT_NEAR(r.width, w, 0.01f) << what;
  EXPECT_NEAR(r.height, h, 0.01f) << what;
}

TEST_F(HudScaleTest, ElementsGrowAboutTheirAnchorsWithTheirChildren) {
  RectTransform* topRight = Node(hud, {1, 1}, {-100, -100}, {140, 140});
  RectTransform* icon = Node(&topRight->object(), {0.5f, 0.5f}, {0, 10}, {70, 70});
  RectTransform* bottomLeft = Node(hud, {0, 0}, {200, 150}, {200, 100});
  auto* fill = Make("Fill", hud)->AddComponent<RectTransform>();
  fill->Stretch();
  RectTransform* outside = Node(canvas, {0, 0}, {200, 150}, {200, 100});

  HudScale::SetScale(1.5f);
  // Centre at (-150, -150) from the top-right corner, 210 wide: the corner's
  // margin grows as the button does, so it grows toward the screen's centre.
  ExpectRect(topRight->WorldRect(), 1920 - 150 - 105, 1080 - 150 - 105, 210, 210, "corner button");
  const Vec2 c = topRight->WorldRect().center();
  ExpectRect(icon->WorldRect(), c.x - 52.5f, c.y + 15 - 52.5f, 105, 105, "its icon");
  ExpectRect(bottomLeft->WorldRect(), 300 - 150, 225 - 75, 300, 150, "bottom-left panel");
  ExpectRect(fill->WorldRect(), 0, 0, 1920, 1080, "stretched panel");
  ExpectRect(outside->WorldRect(), 100, 100, 200, 100, "outside every group");
  EXPECT_FLOAT_EQ(icon->PixelScale(), 1.5f);

  // On a smaller window the canvas scale and the group's factor multiply.
  Screen::SetSize(1280, 720);
  const float k = 2.0f / 3.0f;
  EXPECT_NEAR(topRight->WorldRect().width, 210 * k, 0.01f);
  EXPECT_NEAR(topRight->WorldRect().x, 1280 - (150 + 105) * k, 0.01f);
}

TEST_F(HudScaleTest, FitLimitNearestGroupAndSwitchOffDecideTheFactor) {
  RectTransform* wide = Node(hud, {0.5f, 1}, {0, -100}, {1300, 100});
  auto* capped = wide->object().AddComponent<UiScale>();
  // At most the screen's width less 60 reference pixels of margin.
  capped->fit = [](Vec2 canvasSize) { return (canvasSize.x - 60) / 1300; };
  RectTransform* inner = Node(&wide->object(), {0.5f, 0.5f}, {0, 0}, {100, 40});
  RectTransform* plain = Node(hud, {0, 0}, {100, 100}, {100, 100});

  struct Case {
    float hud;
    Vec2 screen;
    float wideFactor, plainFactor;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (Case c : {Case{1.5f, {1920, 1080}, 1860.0f / 1300, 1.5f}, Case{1.25f, {1920, 1080}, 1.25f, 1.25f},
                 Case{1.0f, {1920, 1080}, 1.0f, 1.0f}, Case{9.0f, {1920, 1080}, 1860.0f / 1300, 1.5f},
                 Case{nan, {1920, 1080}, 1.0f, 1.0f}, Case{0.2f, {1920, 1080}, 1.0f, 1.0f}}) {
    SCOPED_TRACE(testing::Message() << "hud " << c.hud);
    HudScale::SetScale(c.hud);
    Screen::SetSize(int(c.screen.x), int(c.screen.y));
    EXPECT_NEAR(wide->WorldRect().width, 1300 * c.wideFactor, 0.05f);
    EXPECT_NEAR(inner->WorldRect().width, 100 * c.wideFactor, 0.05f) << "the nearest group decides";
    EXPECT_NEAR(plain->WorldRect().width, 100 * c.plainFactor, 0.05f);
  }
  // A limit under 1 never shrinks a group below its laid-out size.
  HudScale::SetScale(1.5f);
  capped->fit = [](Vec2) { return 0.5f; };
  EXPECT_NEAR(wide->WorldRect().width, 1300, 0.05f);
  group->followHud = false;
  EXPECT_NEAR(plain->WorldRect().width, 100, 0.05f);
}

TEST_F(HudScaleTest, TapsReachTheGrownButton) {
  RectTransform* r = Node(hud, {1, 0}, {-100, 100}, {100, 100});
  auto* img = r->object().AddComponent<Image>();
  img->raycastTarget = true;
  r->object().AddComponent<Button>()->targetGraphic = img;
  // Left of the button at 100% (which spans 1770..1870), inside it at 150%
  // (1920 - 150 - 75 = 1695 to 1845).
  const Vec2 p{1720, 150};
  EXPECT_NE(EventSystem::RaycastTop(p), &r->object());
  HudScale::SetScale(1.5f);
  EXPECT_EQ(EventSystem::RaycastTop(p), &r->object());
}

// Two groups growing toward each other along the bottom edge stop at the largest
// step at which they still keep apart; a group that shares nothing with them
// keeps the whole scale; one that would leave the screen or reach the reserved
// corner stops short; an element whose condition is hidden holds nothing back,
// and showing it solves again.
TEST_F(HudScaleTest, TheLayoutGivesEachGroupTheLargestFactorThatFits) {
  group->followHud = false;
  auto* layout = canvas->AddComponent<HudScaleLayout>();
  layout->margin = 0;
  layout->reserved.push_back({{0, 1}, {400, 100}});  // top-left strip
  // 400 apart at 100%: gaps of 100 either side of the middle of 1920.
  RectTransform* left = Node(hud, {0, 0}, {430, 100}, {660, 100});       // 100..760
  RectTransform* right = Node(hud, {1, 0}, {-430, 100}, {660, 100});     // 1160..1820
  RectTransform* top = Node(hud, {0.5f, 1}, {0, -60}, {200, 100});       // meets nothing
  RectTransform* high = Node(hud, {1, 1}, {-300, -400}, {300, 700});     // 1080 high at 150%: too tall
  RectTransform* corner = Node(hud, {0.5f, 1}, {-400, -50}, {200, 60});  // 460..660 along the top edge
  SceneObject* shown = Make("Shown", hud);
  RectTransform* hidden = Node(hud, {0.5f, 0}, {0, 100}, {800, 100});  // over both when it counts
  layout->Add(left, 1);
  layout->Add(right, 1);
  layout->Add(top, 1);
  layout->Add(high, 2);
  layout->Add(corner, 4);
  layout->Add(hidden, 1, HudScaleLayout::kOwnGroup, shown);
  shown->SetActive(false);

  HudScale::SetScale(1.5f);
  // Left spans 430f-330f..430f+330f: it meets the right one once 760f > 1920-760f,
  // past 1.263; in steps of 0.05 both stop at 1.25.
  EXPECT_NEAR(left->WorldRect().width, 660 * 1.25f, 0.5f);
  EXPECT_NEAR(right->WorldRect().width, 660 * 1.25f, 0.5f);
  EXPECT_NEAR(top->WorldRect().width, 200 * 1.5f, 0.5f);
  // Its top edge at (400 + 350)f from the top must stay on the screen: f <= 1.44.
  EXPECT_NEAR(high->WorldRect().width, 300 * 1.4f, 0.5f);
  // Its left edge at 960 - 500f reaches the strip's 400 past 1.12.
  EXPECT_NEAR(corner->WorldRect().width, 200 * 1.1f, 0.5f) << "kept out of the reserved strip";
  EXPECT_NEAR(hidden->WorldRect().width, 800 * 1.5f, 0.5f) << "its own group, not counted";

  // Shown, the middle element meets both already at 100%: they all go back to 1.
  shown->SetActive(true);
  EXPECT_NEAR(left->WorldRect().width, 660, 0.5f);
  EXPECT_NEAR(hidden->WorldRect().width, 800, 0.5f);
  EXPECT_NEAR(top->WorldRect().width, 300, 0.5f) << "untouched";
  shown->SetActive(false);
  EXPECT_NEAR(left->WorldRect().width, 660 * 1.25f, 0.5f);
  HudScale::SetScale(1);
  EXPECT_NEAR(left->WorldRect().width, 660, 0.5f);
}

}  // namespace
}  // namespace sc
