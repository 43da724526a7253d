// Tweens: timing with delay and ease, loops, play requests and time scale.
#include <gtest/gtest.h>

#include "kits/KitFixture.h"
#include "kits/tween/TweenAnimation.h"

namespace sc {
namespace {

// Runs tweens in simulated frames and checks where the object is and how often the events fired.
// The shared tween moves the bar 10 units along x in 2 s, linearly, so 5 units per second is the
// baseline for most expected values. It plays by itself unless autoPlay is off, so settings are
// changed before the first step. Tests that reuse it put the object back and call Rewind and then
// Restart; Play only resumes or continues.
class TweenAnimationTest : public test::KitFixture {
 protected:
  SceneObject* bar = nullptr;
  TweenAnimation* tween = nullptr;
  int completes = 0, steps = 0, starts = 0;
  void SetUp() override {
    KitFixture::SetUp();
    bar = Make("RollBar");
    tween = bar->AddComponent<TweenAnimation>();
    tween->animationType = TweenType::LocalMove;
    tween->endValue = {10, 0, 0};
    tween->duration = 2;
    tween->easeType = Ease::Linear;
    tween->onComplete.Add([this] { ++completes; });
    // Raised at the end of each loop, whereas onComplete marks the end of the whole tween.
    tween->onStepComplete.Add([this] { ++steps; });
    tween->onStart.Add([this] { ++starts; });
  }
  float X() const { return bar->transform().localPosition().x; }
};

TEST_F(TweenAnimationTest, MovesOnScheduleAfterItsDelay) {
  tween->delay = 0.5f;
  struct Sample {
    float at, x;
  };
  // After the 0.5 s delay x is (at - 0.5) * 5, so 1.5 s gives 5 and 2.0 s gives 7.5. The last
  // sample shows it resting at the end value.
  const Sample samples[] = {{0.25f, 0}, {0.5f, 0}, {1.5f, 5}, {2.0f, 7.5f}, {2.5f, 10}, {4.0f, 10}};
  float now = 0;
  for (const Sample& s : samples) {
    // Sample times count from the start, so only the difference is stepped.
    StepSeconds(s.at - now);
    now = s.at;
    EXPECT_NEAR(X(), s.x, 0.1f) << "at " << s.at;
  }
  EXPECT_TRUE(tween->isComplete());
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenAnimationTest, EaseCurvesShapeTheWayButEndAtTheEndValue) {
  struct Case {
    Ease ease;
    float halfway;  // x at 1 s of 2
  };
  // Half way through, InQuad is 0.5 squared = 0.25 and InCubic 0.5 cubed = 0.125, which over 10
  // units give 2.5 and 1.25.
  for (Case c : {Case{Ease::Linear, 5}, Case{Ease::InQuad, 2.5f}, Case{Ease::OutQuad, 7.5f}, Case{Ease::InOutSine, 5},
                 Case{Ease::InCubic, 1.25f}}) {
    SCOPED_TRACE(int(c.ease));
    bar->transform().SetLocalPosition({0, 0, 0});
    tween->easeType = c.ease;
    // Object and tween both go back to the start, so that no case begins from the 10 the last one
    // left behind.
    tween->Rewind();
    tween->Restart();
    StepSeconds(1);
    EXPECT_NEAR(X(), c.halfway, 0.15f);
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(X(), 10);
  }
  // These curves may leave the 0 to 1 range on the way, but must still start at 0 and finish at 1,
  // or the object would jump.
  for (Ease e : {Ease::OutBack, Ease::OutBounce, Ease::OutElastic, Ease::InOutBack}) {
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5f);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5f);
  }
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);  // overshoots on the way
}

TEST_F(TweenAnimationTest, LoopsRestartOrGoBackAndForth) {
  struct Case {
    LoopType type;
    int loops;
    float at, x;
    bool complete;
    int steps;
  };
  // Each loop takes 2 s. At 3 s a Yoyo has finished one leg and is 1 s into the return, so x is 10
  // - 5 = 5 with one step counted. At 9 s the endless one has finished four legs and is 1 s into a
  // forward one, which gives 5 again.
  const Case cases[] = {
      {LoopType::Yoyo, 2, 3, 5, false, 1},                                              // on the way back
      {LoopType::Yoyo, 2, 4.1f, 0, true, 2},                                            // back at the start
      {LoopType::Restart, 3, 3, 5, false, 1},                                           // second run, half way
      {LoopType::Restart, 3, 6.1f, 10, true, 3}, {LoopType::Yoyo, -1, 9, 5, false, 4},  // forever
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loops " << c.loops << " at " << c.at);
    bar->transform().SetLocalPosition({0, 0, 0});
    steps = 0;
    tween->loopType = c.type;
    tween->loops = c.loops;
    tween->Rewind();
    tween->Restart();
    StepSeconds(c.at);
    EXPECT_NEAR(X(), c.x, 0.1f);
    EXPECT_EQ(tween->isComplete(), c.complete);
    EXPECT_EQ(steps, c.steps);
  }
}

// A gate asks its tween to play on every physics step while a car waits in it.
TEST_F(TweenAnimationTest, PlayRequestsNeverRestartAFinishedTween) {
  tween->autoPlay = false;
  tween->SetEnabled(false);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(X(), 0);
  tween->SetEnabled(true);
  tween->Play();
  // At 60 frames a second this is 3 s, so Play is still being called for about a second after the
  // 2 s tween has ended.
  for (int i = 0; i < 180; ++i) {
    tween->Play();
    Step();
  }
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_EQ(completes, 1);
  tween->Restart();
  // Restart moves the object back at once, before any frame has run.
  EXPECT_FLOAT_EQ(X(), 0);
  StepSeconds(2.1f);
  EXPECT_EQ(completes, 2);
}

TEST_F(TweenAnimationTest, ADisabledOrPausedTweenHoldsItsPlace) {
  StepSeconds(1);
  float x = X();
  tween->SetEnabled(false);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(X(), x);
  tween->SetEnabled(true);
  tween->Pause();
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(X(), x);
  tween->Play();
  StepSeconds(0.5f);
  EXPECT_GT(X(), x);
}

TEST_F(TweenAnimationTest, UnscaledTweensRunWhileTheGameIsFrozen) {
  Time::SetTimeScale(0);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(X(), 0);
  // Switched on while time is still frozen: 1 s of real time at 5 units per second gives 5.
  tween->ignoreTimeScale = true;
  StepSeconds(1);
  EXPECT_NEAR(X(), 5, 0.1f);
}

TEST_F(TweenAnimationTest, RelativeFromAndRotateTakeTheirStartFromTheObject) {
  // Placed before the first frame, so the relative move starts here and ends at 3 + 10 = 13.
  bar->transform().SetLocalPosition({3, 0, 0});
  tween->isRelative = true;
  StepSeconds(2.1f);
  EXPECT_FLOAT_EQ(X(), 13);

  auto* from = Make("Banner")->AddComponent<TweenAnimation>();
  from->object().transform().SetLocalPosition({0, 0, 0});
  from->endValue = {0, -100, 0};
  // Swaps the direction: the object starts at endValue and travels to the place where it stood,
  // here from -100 to 0.
  from->isFrom = true;
  from->duration = 1;
  from->easeType = Ease::Linear;
  Step();
  // One frame at 100 units per second covers about 1.7, hence the tolerance of 2.
  EXPECT_NEAR(from->transform().localPosition().y, -100, 2);  // starts at the from value
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(from->transform().localPosition().y, 0);

  auto* turn = Make("Turret")->AddComponent<TweenAnimation>();
  turn->transform().SetLocalEulerAngles({0, 350, 0});
  turn->animationType = TweenType::LocalRotate;
  turn->endValue = {0, 10, 0};  // the short way: through 0, not back round
  turn->duration = 1;
  turn->easeType = Ease::Linear;
  StepSeconds(0.5f);
  float yaw = turn->transform().localEulerAngles().y;
  // From 350 to 10 is 20 degrees through 0, so half way is 0, which may also read as just under
  // 360. The long way round would show about 180.
  EXPECT_TRUE(yaw < 2 || yaw > 358) << yaw;
}

TEST_F(TweenAnimationTest, FadesAnImageOrACanvasGroup) {
  auto* img = Make("Flash")->AddComponent<Image>();
  auto* fade = img->object().AddComponent<TweenAnimation>();
  fade->animationType = TweenType::Fade;
  fade->endValue = {0, 0, 0};
  fade->duration = 1;
  fade->easeType = Ease::Linear;
  SceneObject* panel = Make("Panel");
  auto* group = panel->AddComponent<CanvasGroup>();
  group->alpha = 0;
  auto* show = panel->AddComponent<TweenAnimation>();
  show->animationType = TweenType::Fade;
  // A fade takes its target alpha from the x of endValue; y and z play no part in these checks.
  show->endValue = {1, 0, 0};
  show->duration = 1;
  show->easeType = Ease::Linear;
  StepSeconds(0.5f);
  EXPECT_NEAR(img->color.a, 0.5f, 0.03f);
  EXPECT_NEAR(group->alpha, 0.5f, 0.03f);
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(img->color.a, 0);
  EXPECT_FLOAT_EQ(group->alpha, 1);
}

}  // namespace
}  // namespace sc
