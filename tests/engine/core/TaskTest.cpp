// Timed sequences: waits, nesting, stopping rules and time scale.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "support/SceneFixture.h"

namespace sc {
namespace {

// The coroutines here log a line between waits, and the tests advance the engine by frames or
// seconds and read how far the log has got. StartCoroutine takes the task and runs it to its first
// wait before returning; later steps resume it. Stopping is tested with an endless task that
// writes through a pointer, so that its ticks can be counted after the component is gone. Further
// tests cover delayed calls, the reuse of ended sequences, the clamped frame clock and seeded
// random numbers.
class Runner : public Behaviour {
 public:
  std::vector<std::string> log;
  std::vector<std::string>* out = &log;  // a test may collect past the component's life
  bool flag = false;

  Task Child() {
    log.push_back("child-start");
    co_await WaitForSeconds(0.5f);
    log.push_back("child-end");
  }
  Task Main() {
    log.push_back("start");
    co_await NextFrame();
    log.push_back("frame");
    // Child's first line is logged in the same step as "frame", and Main goes on only after Child
    // has ended.
    co_await Child();
    log.push_back("after-child");
    co_await WaitUntil([this] { return flag; });
    log.push_back("flag");
    co_await WaitForEndOfFrame();
    log.push_back("end-of-frame");
  }
  Task Scaled(float s) {
    co_await WaitForSeconds(s);
    log.push_back("scaled");
  }
  Task Real(float s) {
    co_await WaitForSecondsRealtime(s);
    log.push_back("real");
  }
  Task Forever() {
    while (true) {
      co_await NextFrame();
      out->push_back("tick");
    }
  }
};

class TaskTest : public test::SceneFixture {
 protected:
  Runner* r = nullptr;
  void SetUp() override {
    SceneFixture::SetUp();
    // Not owned by the fixture: once a test has destroyed the component, it must read its results
    // from locals and not through r.
    r = Make("runner")->AddComponent<Runner>();
  }
};

TEST_F(TaskTest, StartRunsToFirstWaitThenFollowsEachWait) {
  r->StartCoroutine(r->Main());
  EXPECT_EQ(r->log, (std::vector<std::string>{"start"}));
  Step();
  EXPECT_EQ(r->log.back(), "child-start");
  // 0.45 s falls short of Child's 0.5 s wait; the next 0.1 s makes 0.55 s, and both "child-end"
  // and "after-child" are in the log.
  StepSeconds(0.45f);
  EXPECT_EQ(r->log.back(), "child-start");
  StepSeconds(0.1f);
  EXPECT_EQ(r->log.back(), "after-child");
  Step(3);
  EXPECT_EQ(r->log.back(), "after-child");
  r->flag = true;
  // One step is enough for both remaining waits: the flag is seen during the frame, and the end of
  // that same frame resumes the last one.
  Step();
  EXPECT_EQ(r->log.back(), "end-of-frame");
}

TEST_F(TaskTest, TimeScaleZeroHoldsScaledWaitsButNotRealTimeWaits) {
  r->StartCoroutine(r->Scaled(0.2f));
  r->StartCoroutine(r->Real(0.2f));
  Time::SetTimeScale(0);
  // A full second passes in real time but none in scaled time, so the scaled wait still has its
  // whole 0.2 s to go when the scale returns to 1.
  StepSeconds(1.0f);
  EXPECT_EQ(r->log, (std::vector<std::string>{"real"}));
  Time::SetTimeScale(1);
  StepSeconds(0.25f);
  EXPECT_EQ(r->log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(TaskTest, StopRules) {
  struct Case {
    const char* name;
    std::function<void(Runner&)> act;
    bool keepsRunning;
  };
  std::vector<Case> cases = {
      {"disabling the component alone keeps it", [](Runner& x) { x.SetEnabled(false); }, true},
      {"deactivating the object stops it", [](Runner& x) { x.object().SetActive(false); }, false},
      {"deactivating a parent stops it",
       [](Runner& x) {
         auto* p = x.scene().CreateObject("parent");
         x.transform().SetParent(&p->transform());
         // The component's own object keeps its active flag; it goes inactive only through the new
         // parent.
         p->SetActive(false);
       },
       false},
      {"destroying the component stops it", [](Runner& x) { Destroy(&x); }, false},
      {"StopAllCoroutines stops it", [](Runner& x) { x.StopAllCoroutines(); }, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Reset();
    std::vector<std::string> ticks;
    auto* x = Make("x")->AddComponent<Runner>();
    // Destroying x frees its own log, so the ticks go to a vector outside it. That vector lasts
    // one pass of the loop, so the engine must not step between its end and the next reset.
    x->out = &ticks;
    x->StartCoroutine(x->Forever());
    Step(2);
    // The later checks count from here, so they don't depend on how many ticks the first two steps
    // gave.
    size_t before = ticks.size();
    c.act(*x);
    Step(3);
    if (!c.keepsRunning) {
      // Stopped: no tick after the step in which it was stopped.
      EXPECT_LE(ticks.size(), before + 1);
    } else {
      EXPECT_EQ(ticks.size(), before + 3);
    }
  }
}

TEST_F(TaskTest, ReactivationDoesNotResumeAStoppedTaskAndInactiveObjectsCannotStartOne) {
  r->StartCoroutine(r->Forever());
  r->object().SetActive(false);
  r->object().SetActive(true);
  Step(3);
  // Forever waits before its first tick, so an empty log proves it was not resumed even once.
  EXPECT_TRUE(r->log.empty());
  r->object().SetActive(false);
  // 0 is the id returned when nothing was started.
  EXPECT_EQ(r->StartCoroutine(r->Forever()), 0);
}

TEST_F(TaskTest, StopOneOfTwoSideBySide) {
  TaskId a = r->StartCoroutine(r->Forever());
  r->StartCoroutine(r->Scaled(0.1f));
  r->StopCoroutine(a);
  StepSeconds(0.2f);
  EXPECT_EQ(r->log, (std::vector<std::string>{"scaled"}));
}

TEST_F(TaskTest, InvokeKeepsTimeWhileInactiveAndDiesWithTheComponent) {
  int calls = 0;
  r->Invoke([&] { ++calls; }, 0.5f);
  r->object().SetActive(false);
  // The 0.5 s delay runs out while the object is inactive, and the call is made all the same.
  StepSeconds(0.6f);
  EXPECT_EQ(calls, 1);
  r->object().SetActive(true);
  r->InvokeRepeating([&] { ++calls; }, 0.1f, 0.1f);
  StepSeconds(0.35f);
  // One call from Invoke plus repeats at 0.1, 0.2 and 0.3 s; the next would be due at 0.4 s, after
  // the 0.35 s stepped.
  EXPECT_EQ(calls, 4);
  Destroy(r);
  StepSeconds(0.5f);
  EXPECT_EQ(calls, 4);
}

// Ended sequences leave their records and frames to the next ones: a new
// sequence starts clean, and stopping by an old id never reaches a new one.
TEST_F(TaskTest, SequencesOneAfterAnotherStartClean) {
  TaskId first = r->StartCoroutine(r->Scaled(0.05f));
  StepSeconds(0.1f);
  ASSERT_EQ(r->log, (std::vector<std::string>{"scaled"}));
  r->flag = false;
  TaskId second = r->StartCoroutine(r->Main());
  EXPECT_NE(second, first);
  r->StopCoroutine(first);  // already ended: nothing else stops
  StepSeconds(0.6f);
  EXPECT_EQ(r->log.back(), "after-child");
  Step(2);
  EXPECT_EQ(r->log.back(), "after-child") << "the wait on the flag holds";
  r->flag = true;
  Step();
  EXPECT_EQ(r->log.back(), "end-of-frame");
  r->log.clear();
  // Five live at once, after earlier ones have ended: if two shared a record or a frame, fewer
  // than five lines would come out.
  for (int i = 0; i < 5; ++i) r->StartCoroutine(r->Scaled(0.05f));
  StepSeconds(0.1f);
  EXPECT_EQ(r->log.size(), 5u);
}

// Sanitizer builds give every frame its own heap block (BlockPool.cpp).
#if defined(__SANITIZE_ADDRESS__)
#define SC_TASK_FRAMES_POOLED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// This check has an #if of its own because a preprocessor without __has_feature could not parse
// the call, even behind a defined() on the same line.
#define SC_TASK_FRAMES_POOLED 0
#endif
#endif
#ifndef SC_TASK_FRAMES_POOLED
#define SC_TASK_FRAMES_POOLED 1
#endif

#if SC_TASK_FRAMES_POOLED
TEST_F(TaskTest, AnEndedSequencesFrameIsReused) {
  Task a = r->Scaled(0.05f);
  // Read before the move, since a gives up its handle there.
  void* frame = a.handle().address();
  r->StartCoroutine(std::move(a));
  StepSeconds(0.1f);
  ASSERT_EQ(r->log.size(), 1u);
  Task b = r->Scaled(0.05f);
  // The same coroutine needs the same frame size, so the block left by the ended sequence fits.
  // The log check above makes sure that it had ended.
  EXPECT_EQ(b.handle().address(), frame);
}
#endif

TEST(TimeTest, FrameDeltaIsClampedAndScaled) {
  Engine::Reset();
  Time::SetTimeScale(0.5f);
  // The 2 s frame is cut to maximumDeltaTime, and the scale then halves that for deltaTime; the
  // real-time clock still counts the full 2 s.
  Engine::Frame(2.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::maximumDeltaTime());
  EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime() * 0.5f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2.0f);
  EXPECT_EQ(Time::frameCount(), 1);
  Time::SetTimeScale(1);
  Engine::Shutdown();
}

TEST(RandomTest, SeededSequencesRepeatAndRangesHold) {
  Random::Seed(7);
  std::vector<int> a;
  for (int i = 0; i < 50; ++i) a.push_back(Random::Range(0, 10));
  Random::Seed(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 10), a[i]);
  for (int v : a) {
    EXPECT_GE(v, 0);
    // The integer range leaves out its upper end, while the float check below admits it. An empty
    // range such as (5, 5) gives its lower bound.
    EXPECT_LT(v, 10);
  }
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 100; ++i) {
    float f = Random::Range(-2.0f, 3.0f);
    EXPECT_GE(f, -2.0f);
    EXPECT_LE(f, 3.0f);
  }
}

}  // namespace
}  // namespace sc
