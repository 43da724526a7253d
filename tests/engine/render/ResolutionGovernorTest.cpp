// The 3D picture's size following the frame times: frames that keep time (a
// vsynced display's included) never cost pixels, a run of late frames steps down,
// hitches and menus are not held against the picture, and a machine at its limit
// settles at the size it can afford instead of swinging around it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/ResolutionGovernor.h"

namespace sc {
namespace {

constexpr double kTarget = 1000.0 / 60.0;

// A deterministic wobble of +-amp ms around zero.
double Wobble(int frame, double amp) { return amp * std::sin(double(frame) * 1.7); }

struct Tally {
  int changes = 0;
  int late = 0;
  int tries = 0;  // steps up
};

Tally Play(ResolutionGovernor& g, int frames, const std::function<double(int frame, float share)>& cost,
           bool drewScene = true) {
  Tally r;
  for (int f = 0; f < frames; ++f) {
    const double ms = cost(f, g.share());
    if (drewScene && ms > kTarget * 1.05 && ms < 3 * kTarget) ++r.late;
    const int before = g.step();
    if (g.Add(ms, kTarget, drewScene)) {
      ++r.changes;
      if (g.step() < before) ++r.tries;
    }
  }
  return r;
}

TEST(ResolutionGovernorTest, FramesThatKeepTimeOrAreNotTheViewsFaultChangeNothing) {
  struct Case {
    const char* what;
    std::function<double(int, float)> cost;
    bool drewScene;
  };
  const Case cases[] = {
      {"a vsynced display: every frame about the target", [](int f, float) { return kTarget + Wobble(f, 0.6); }, true},
      {"a fast machine", [](int f, float) { return 6 + Wobble(f, 2); }, true},
      {"one late frame now and then", [](int f, float) { return f % 40 == 0 ? 24.0 : 12.0; }, true},
      {"scene loads and hitches", [](int f, float) { return f % 10 == 0 ? 250.0 : 12.0; }, true},
      {"a heavy menu without the 3D view", [](int, float) { return 30.0; }, false},
  };
  for (const Case& c : cases) {
    ResolutionGovernor g;
    const Tally r = Play(g, 6000, c.cost, c.drewScene);
    EXPECT_EQ(r.changes, 0) << c.what;
    EXPECT_FLOAT_EQ(g.share(), 1) << c.what;
  }
}

TEST(ResolutionGovernorTest, AFrameJustOverItsTargetIsLateOnlyWhereTheSwapNeverWaits) {
  struct Case {
    bool swapWaits;
    double ms;
    bool steps;
  };
  const Case cases[] = {
      {true, kTarget + 0.5, false},  // a vsynced frame that kept time, measured with its wait
      {true, kTarget * 1.1, true},
      {false, kTarget + 0.5, true},  // no refresh to wait for: it missed its slot
      {false, kTarget - 0.5, false},
  };
  for (const Case& c : cases) {
    ResolutionGovernor g;
    g.SetSwapWaits(c.swapWaits);
    Play(g, ResolutionGovernor::kWindow, [&](int, float) { return c.ms; });
    EXPECT_EQ(g.step() > 0, c.steps) << "swap waits " << c.swapWaits << ", " << c.ms << " ms";
  }
}

TEST(ResolutionGovernorTest, LateFramesStepDownOneSizeAtATimeToTheSmallest) {
  ResolutionGovernor g;
  const auto late = [](int, float) { return 22.0; };
  Play(g, ResolutionGovernor::kLateInWindow, late);
  EXPECT_EQ(g.step(), 1) << "two late frames are enough";
  Play(g, ResolutionGovernor::kHoldAfterDown - 1, late);
  EXPECT_EQ(g.step(), 1) << "the smaller size is given its time";
  Play(g, 1, late);
  EXPECT_EQ(g.step(), 2);
  const Tally r = Play(g, 3000, late);
  EXPECT_EQ(g.step(), int(ResolutionGovernor::kSteps.size()) - 1);
  EXPECT_EQ(r.tries, 0) << "no try up while every frame is late";
}

TEST(ResolutionGovernorTest, GivesThePixelsBackOnceFramesKeepTime) {
  struct Case {
    const char* what;
    double ms;  // each frame's time once the slow spell is over
    int framesToFullSize;
  };
  constexpr int kTries = int(ResolutionGovernor::kSteps.size()) - 1;
  const Case cases[] = {
      {"frames that just keep time (a vsynced display)", kTarget - 0.3, kTries * ResolutionGovernor::kFirstCalm},
      {"frames with time to spare", 9.0, kTries * ResolutionGovernor::kFirstCalm / 3},
  };
  for (const Case& c : cases) {
    ResolutionGovernor g;
    Play(g, 300, [](int, float) { return 22.0; });  // a slow spell on the machine
    ASSERT_EQ(g.step(), kTries) << c.what;
    const Tally early = Play(g, c.framesToFullSize - 1, [&](int, float) { return c.ms; });
    EXPECT_GT(g.step(), 0) << c.what << ": no sooner than its calm spells allow";
    const Tally r = Play(g, 1, [&](int, float) { return c.ms; });
    EXPECT_FLOAT_EQ(g.share(), 1) << c.what;
    EXPECT_EQ(early.tries + r.tries, kTries) << c.what << ": one size at a time, none given back";
  }
}

TEST(ResolutionGovernorTest, AMachineAtItsLimitSettlesWhereItKeepsTime) {
  // The picture's pixels cost 14 ms at the full size on top of 8 ms of other
  // work: late at the two largest sizes, in time from the third (0.72) down.
  const auto machine = [](int f, float share) { return 8 + 14 * double(share) * double(share) + Wobble(f, 0.8); };
  ResolutionGovernor g;
  const int frames = 60 * 60 * 10;  // ten minutes
  const Tally r = Play(g, frames, machine);
  EXPECT_EQ(g.step(), 2);
  // Each try up costs a couple of late frames; the tries grow rarer.
  EXPECT_LE(r.tries, 30);
  EXPECT_LT(double(r.late) / frames, 0.01);
}

TEST(ResolutionGovernorTest, ResetGoesBackToTheFullSize) {
  ResolutionGovernor g;
  Play(g, 200, [](int, float) { return 22.0; });
  ASSERT_GT(g.step(), 0);
  g.Reset();
  EXPECT_FLOAT_EQ(g.share(), 1);
}

}  // namespace
}  // namespace sc
