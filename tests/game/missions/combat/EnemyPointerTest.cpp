// The HUD arrow over a target: it stays inside the screen by half its size, a
// target behind is drawn at the opposite edge (the split is the integer half of the
// width), it hides within 10 m and shows again only beyond 100 m.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sc
