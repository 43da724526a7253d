// Pointer routing: the topmost target under the pointer takes the press; covered
// and disabled buttons do not fire; a drag on a scroll view cancels the click.
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// Drives the UI with hand-made pointer events and checks the callbacks, raycasts and rects that
// result. SetUp stretches a canvas over a 1920x1080 screen, where one layout unit is one pixel and
// y runs upward, so a button placed at {0, 0} is centred on (960, 540). MakeButton puts targets
// under that canvas, and Tap presses and releases at one point. The tests step no frames, so an
// event or setter must have taken effect by the time it returns.
class EventSystemTest : public test::SceneFixture {
 protected:
  SceneObject* canvas = nullptr;
  void SetUp() override {
    SceneFixture::SetUp();
    Screen::SetSize(1920, 1080);
    EventSystem::Reset();
    canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
  }
  // The anchor is the parent's centre, so pos is the offset from there to the button's centre. A
  // null parent means the canvas.
  Button* MakeButton(const std::string& name, Vec2 pos, Vec2 size, SceneObject* parent = nullptr) {
    auto* o = Make(name, parent ? parent : canvas);
    o->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, pos, size);
    o->AddComponent<Image>();
    return o->AddComponent<Button>();
  }
  void Tap(Vec2 p, int id = 0) {
    EventSystem::PointerDown(id, p);
    EventSystem::PointerUp(id, p);
  }
};

TEST_F(EventSystemTest, ClickCases) {
  int clicks = 0;
  Button* b = MakeButton("b", {0, 0}, {200, 100});
  b->onClick.Add([&] { ++clicks; });
  const Vec2 center{960, 540};

  Tap(center);
  EXPECT_EQ(clicks, 1);
  Tap({960 + 150, 540});
  EXPECT_EQ(clicks, 1) << "outside the rect";

  b->interactable = false;
  Tap(center);
  EXPECT_EQ(clicks, 1) << "disabled";
  b->interactable = true;

  b->SetEnabled(false);
  Tap(center);
  EXPECT_EQ(clicks, 1) << "component disabled";
  b->SetEnabled(true);

  // Made after b under the same canvas, so it lies on top. It has an Image but no Button, and
  // still keeps the press from b.
  auto* cover = Make("cover", canvas);
  cover->AddComponent<RectTransform>()->Stretch();
  cover->AddComponent<Image>();
  Tap(center);
  EXPECT_EQ(clicks, 1) << "covered by a later sibling";
  cover->GetComponent<Image>()->raycastTarget = false;
  Tap(center);
  EXPECT_EQ(clicks, 2) << "cover no longer takes rays";

  // A click needs press and release on the same button, and (10, 10) is far outside its 860..1060
  // by 490..590.
  EventSystem::PointerDown(0, center);
  EventSystem::PointerUp(0, {10, 10});
  EXPECT_EQ(clicks, 2) << "released elsewhere";
}

TEST_F(EventSystemTest, TwoFingersAreIndependentPointers) {
  int a = 0, c = 0;
  MakeButton("a", {-400, 0}, {200, 100})->onClick.Add([&] { ++a; });
  MakeButton("c", {400, 0}, {200, 100})->onClick.Add([&] { ++c; });
  // Button a is centred on 960 - 400 = 560 and c on 960 + 400 = 1360. The second finger lifts
  // first, so its release must click c alone and leave the first press pending.
  EventSystem::PointerDown(0, {560, 540});
  EventSystem::PointerDown(1, {1360, 540});
  EventSystem::PointerUp(1, {1360, 540});
  EXPECT_EQ(c, 1);
  EXPECT_EQ(a, 0);
  EventSystem::PointerUp(0, {560, 540});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(EventSystem::activePointers(), 0);
  EXPECT_FALSE(EventSystem::IsPointerDown(0));
  EXPECT_FALSE(EventSystem::IsPointerOverUI(1));

  // Released pointers come back under other ids: each is its own pointer again,
  // and a release of one never touches another that is still down.
  EventSystem::PointerDown(7, {1360, 540});
  EventSystem::PointerDown(0, {560, 540});
  EXPECT_EQ(EventSystem::activePointers(), 2);
  EXPECT_TRUE(EventSystem::IsPointerOverUI(7));
  // Finger 7 still holds c at this very point, so a release matched by position instead of id
  // would click c here.
  EventSystem::PointerUp(1, {1360, 540});  // never pressed: nothing happens
  EventSystem::PointerUp(0, {560, 540});
  EXPECT_EQ(a, 2);
  EXPECT_EQ(c, 1);
  EXPECT_TRUE(EventSystem::IsPointerDown(7));
  Vec2 at;
  ASSERT_TRUE(EventSystem::PointerPosition(7, at));
  EXPECT_EQ(at, Vec2(1360, 540));
  EventSystem::PointerUp(7, {1360, 540});
  EXPECT_EQ(c, 2);
  EXPECT_EQ(EventSystem::activePointers(), 0);
}

TEST_F(EventSystemTest, LayoutScalesFromTheReferenceResolution) {
  auto* o = Make("corner", canvas);
  auto* r = o->AddComponent<RectTransform>();
  // The centre lands at (1820, 1030) and half the size is 100 by 50, so the rect starts at (1720,
  // 980) and its far corner touches the screen's.
  r->Set({1, 1}, {-100, -50}, {200, 100});
  struct Case {
    int w, h;
    Rect expected;
  };
  const Case cases[] = {
      {1920, 1080, {1920 - 200, 1080 - 100, 200, 100}},
      {1280, 720, {1280 - 200.0f * 2 / 3, 720 - 100.0f * 2 / 3, 200.0f * 2 / 3, 100.0f * 2 / 3}},
  };
  for (auto& c : cases) {
    Screen::SetSize(c.w, c.h);
    Rect got = r->WorldRect();
    EXPECT_NEAR(got.x, c.expected.x, 0.01f);
    EXPECT_NEAR(got.y, c.expected.y, 0.01f);
    EXPECT_NEAR(got.width, c.expected.width, 0.01f);
    EXPECT_NEAR(got.height, c.expected.height, 0.01f);
  }
}

TEST_F(EventSystemTest, SliderNotifiesOnlyOnRealChangesAndClamps) {
  auto* o = Make("s", canvas);
  o->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0, 0}, {1000, 40});
  o->AddComponent<Image>();
  auto* s = o->AddComponent<Slider>();
  s->minValue = 10;
  s->maxValue = 100;
  std::vector<float> seen;
  s->onValueChanged.Add([&](float v) { seen.push_back(v); });
  s->SetValue(50);
  // The repeat is no change and stays silent, 500 is clamped and reported as 100, and 20 is stored
  // without a callback, hence two entries in seen.
  s->SetValue(50);
  s->SetValue(500);
  s->SetValueWithoutNotify(20);
  EXPECT_EQ(seen, (std::vector<float>{50, 100}));
  EXPECT_FLOAT_EQ(s->value(), 20);
  // Pressing at three quarters of the bar sets the value there.
  Tap({460 + 750, 540});
  // The bar is 1000 wide around 960, so it starts at 460 and x = 1210 is 0.75 along: 10 + 67.5 =
  // 77.5.
  EXPECT_NEAR(s->value(), 10 + 0.75f * 90, 0.01f);
  Image img;
  img.SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(img.fillAmount(), 1.0f);
  img.SetFillAmount(-1);
  EXPECT_FLOAT_EQ(img.fillAmount(), 0.0f);
}

TEST_F(EventSystemTest, DragOnAScrollViewScrollsAndCancelsTheButtonClick) {
  auto* view = Make("view", canvas);
  auto* vr = view->AddComponent<RectTransform>();
  vr->Set({0.5f, 0.5f}, {0, 0}, {800, 200});
  vr->clipChildren = true;
  view->AddComponent<Image>();
  auto* content = Make("content", view);
  auto* cr = content->AddComponent<RectTransform>();
  // Anchor and pivot both at the top left pin the content's left edge to the view's at x = 560, so
  // anchoredPosition.x is the scroll offset, negative once scrolled.
  cr->anchorMin = cr->anchorMax = {0, 1};
  cr->pivot = {0, 1};
  cr->sizeDelta = {2000, 200};
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = cr;
  int clicks = 0;
  MakeButton("item", {0, 0}, {150, 150}, content)->onClick.Add([&] { ++clicks; });
  // The button sits at the content's centre (x = 1000 from its left edge): outside
  // the view, so clipped away.
  EXPECT_EQ(EventSystem::RaycastTop({560 + 1000, 540}), nullptr);
  EventSystem::PointerDown(0, {960, 540});
  EventSystem::PointerMove(0, {900, 540});
  EventSystem::PointerMove(0, {700, 540});
  EventSystem::PointerUp(0, {700, 540});
  EXPECT_EQ(clicks, 0);
  // The whole travel counts, 700 - 960 = -260, including the first move of 60.
  EXPECT_NEAR(cr->anchoredPosition.x, -260, 0.01f);
  EXPECT_GT(scroll->horizontalNormalizedPosition(), 0);
  // 1 is the far end: content 2000 less view 800 leaves 1200 to scroll.
  scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_NEAR(cr->anchoredPosition.x, -1200, 0.01f);
}

}  // namespace
}  // namespace sc
