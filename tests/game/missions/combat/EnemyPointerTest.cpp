// The HUD arrow over a target: it stays inside the screen by half its size, a
// target behind is drawn at the opposite edge (the split is the integer half of the
// width), it hides within 10 m and shows again only beyond 100 m, and while its
// target is inactive or gone; its shape tells on-screen from each edge.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Screen.h"
#include "game/missions/combat/EnemyPointer.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

TEST(EnemyPointerPlace, ClampsIntoTheScreenAndSendsTargetsBehindToTheOppositeEdge) {
  struct Case {
    const char* what;
    Vec2 p;
    int width;
    bool behind;
    Vec2 want;
  };
  const float hw = 40, hh = 30;
  const Case cases[] = {
      {"on screen", {500, 300}, 1280, false, {500, 300}},
      {"off the left and the top", {-200, 900}, 1280, false, {hw, 720 - hh}},
      {"off the right and below", {1500, -50}, 1280, false, {1280 - hw, hh}},
      {"behind, on the left half", {300, 360}, 1280, true, {1280 - hw, 360}},
      {"behind, on the right half", {1000, 360}, 1280, true, {hw, 360}},
      {"behind, high off screen", {300, 2000}, 1280, true, {1280 - hw, 720 - hh}},
      // The split: 640 for an even width, 640 (not 640.5) for 1281.
      {"behind, just left of 640 of 1280", {639.9f, 360}, 1280, true, {1280 - hw, 360}},
      {"behind, at 640 of 1280", {640, 360}, 1280, true, {hw, 360}},
      {"behind, at 640 of 1281", {640, 360}, 1281, true, {hw, 360}},
      {"behind, just left of 640 of 1281", {639.9f, 360}, 1281, true, {1281 - hw, 360}},
  };
  for (const Case& c : cases) {
    Vec2 got = EnemyPointer::Place(c.p, hw, hh, c.width, 720, c.behind);
    EXPECT_FLOAT_EQ(got.x, c.want.x) << c.what;
    EXPECT_FLOAT_EQ(got.y, c.want.y) << c.what;
  }
}

class EnemyPointerTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Screen::SetSize(1280, 720);
  }
  void Build() {
    BuildScope scope(scene());
    SceneObject* cam = Make("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    SceneObject* canvas = Make("UICanvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    player = Make("Player Tank Final");
    target = Make("EnemyTank");
    target->transform().SetPosition({0, 0, 50});
    SceneObject* p = Make("EnemyPointer");
    p->AddComponent<RectTransform>();
    pointer = p->AddComponent<EnemyPointer>();
    pointer->target = target;
    SceneObject* arrow = Make("Arrow", p);
    auto* rt = arrow->AddComponent<RectTransform>();
    rt->sizeDelta = {60, 60};
    pointer->img = arrow->AddComponent<Image>();
  }
  Vec2 Drawn() const {
    Rect r = pointer->img->rect()->WorldRect();
    return r.center();
  }
  void PlaceTarget(Vec3 p) {
    target->transform().SetPosition(p);
    Step();
  }

  Ref<SceneObject> player, target;
  EnemyPointer* pointer = nullptr;
};

TEST_F(EnemyPointerTest, ItMovesUnderTheHudCanvasAndMarksTheTargetOnScreen) {
  Build();
  Step();
  ASSERT_TRUE(pointer->UICanvas);
  EXPECT_EQ(pointer->transform().parent(), &pointer->UICanvas->transform());
  EXPECT_EQ(pointer->player, player);
  PlaceTarget({0, 0, 50});
  Vec2 at = Drawn();
  EXPECT_NEAR(at.x, 640, 1);
  EXPECT_NEAR(at.y, 360, 1);
  PlaceTarget({10, 0, 50});
  EXPECT_GT(Drawn().x, 660);
}

TEST_F(EnemyPointerTest, ATargetBehindOnTheLeftIsDrawnAtTheRightEdge) {
  Build();
  Step();
  PlaceTarget({5, 0, -50});  // behind: projects mirrored to the left half
  float halfW = pointer->img->rect()->WorldRect().width / 2;
  EXPECT_NEAR(Drawn().x, 1280 - halfW, 0.5f);
}

TEST_F(EnemyPointerTest, ItHidesWithinTenMetresAndShowsAgainOnlyBeyondAHundred) {
  Build();
  Step();
  PlaceTarget({0, 0, 50});
  Vec2 before = Drawn();
  PlaceTarget({10, 0, 0});  // exactly 10 m: neither moves nor hides
  EXPECT_TRUE(pointer->img->object().activeSelf());
  EXPECT_EQ(Drawn(), before);
  PlaceTarget({0, 0, 5});
  EXPECT_FALSE(pointer->img->object().activeSelf());
  PlaceTarget({0, 0, 60});
  EXPECT_FALSE(pointer->img->object().activeSelf());
  PlaceTarget({0, 0, 101});
  EXPECT_TRUE(pointer->img->object().activeSelf());
}

TEST_F(EnemyPointerTest, AMissingTargetIsReportedOnceAndNothingMoves) {
  Build();
  pointer->target = nullptr;
  Step(3);
  int lines = 0;
  for (const std::string& l : Log::Lines()) lines += l.find("Target Not FOund") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST(EnemyPointerEdge, TheEdgeThePointerIsPinnedTo) {
  using Edge = EnemyPointer::Edge;
  struct Case {
    const char* what;
    Vec2 projected, placed;
    bool behind;
    Edge want;
  };
  const Case cases[] = {
      {"on screen", {500, 300}, {500, 300}, false, Edge::None},
      {"off the left", {-200, 300}, {40, 300}, false, Edge::Left},
      {"off the right and the top: left and right win", {1500, 900}, {1240, 690}, false, Edge::Right},
      {"off the top", {500, 900}, {500, 690}, false, Edge::Top},
      {"off the bottom", {500, -40}, {500, 30}, false, Edge::Bottom},
      {"behind, sent right", {300, 360}, {1240, 360}, true, Edge::Right},
      {"behind, sent left", {1000, 360}, {40, 360}, true, Edge::Left},
  };
  for (const Case& c : cases) EXPECT_EQ(EnemyPointer::EdgeOf(c.projected, c.placed, c.behind, 1280), c.want) << c.what;
}

TEST_F(EnemyPointerTest, ItShowsTheShapeOfWhereItIsPinned) {
  Build();
  pointer->onScreenSprite = "on";
  pointer->leftSprite = "left";
  pointer->rightSprite = "right";
  Step();
  PlaceTarget({0, 0, 50});
  EXPECT_EQ(pointer->img->sprite, "on");
  PlaceTarget({-500, 0, 50});  // far off the left of the view
  EXPECT_EQ(pointer->img->sprite, "left");
  PlaceTarget({5, 0, -50});  // behind on the left: pinned right
  EXPECT_EQ(pointer->img->sprite, "right");
}

// Over a target on screen the pointer may stand a little above it, in reference
// pixels (the canvas here has a scale of 1).
TEST_F(EnemyPointerTest, ItCanStandAboveATargetOnScreen) {
  Build();
  pointer->onScreenLift = 40;
  Step();
  PlaceTarget({0, 0, 50});
  EXPECT_NEAR(Drawn().x, 640, 1);
  EXPECT_GT(Drawn().y, 380);
}

// "Behind" is behind the view, whatever way the player faces: a camera turned
// round sees a target at z -50 in front of it, not mirrored to an edge.
TEST_F(EnemyPointerTest, BehindIsBehindTheViewNotTheWorldAxis) {
  Build();
  Camera::main()->transform().SetRotation(math::Euler(0, 180, 0));
  Step();
  PlaceTarget({0, 0, -50});
  EXPECT_NEAR(Drawn().x, 640, 1);
  EXPECT_NEAR(Drawn().y, 360, 1);
}

// An enemy not brought in yet has no pointer; when it comes in within 100 m the
// pointer shows (the near/far rule only hides it once the player came near).
TEST_F(EnemyPointerTest, ItHidesWhileTheTargetIsInactiveOrGone) {
  Build();
  target->SetActive(false);
  Step();
  PlaceTarget({0, 0, 50});
  EXPECT_FALSE(pointer->img->object().activeSelf());
  target->SetActive(true);
  Step();
  EXPECT_TRUE(pointer->img->object().activeSelf());

  PlaceTarget({0, 0, 5});  // hidden near it...
  target->SetActive(false);
  PlaceTarget({0, 0, 50});
  target->SetActive(true);
  Step();
  EXPECT_FALSE(pointer->img->object().activeSelf());  // ...and still hidden under 100 m

  PlaceTarget({0, 0, 200});
  EXPECT_TRUE(pointer->img->object().activeSelf());
  Destroy(target.get());  // the firing point removes itself once reached
  Step(2);
  EXPECT_FALSE(target);
  EXPECT_FALSE(pointer->img->object().activeSelf());
}

}  // namespace
}  // namespace sc
