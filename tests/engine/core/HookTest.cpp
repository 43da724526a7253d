// Event hooks: a call runs the handlers there were when it began, whatever the
// handlers do to the hook meanwhile; a copied hook calls the same handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Hook.h"

namespace sc {
namespace {

TEST(HookTest, ACallRunsTheHandlersItBeganWith) {
  Hook<int> hook;
  std::vector<std::string> log;
  hook.Add([&](int v) {
    log.push_back("first " + std::to_string(v));
    hook.Add([&](int w) { log.push_back("added " + std::to_string(w)); });
  });
  hook.Add([&](int v) {
    log.push_back("second " + std::to_string(v));
    if (v == 2) hook.Clear();  // clearing its own hook mid-call
  });
  hook.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first 1", "second 1"}));
  log.clear();
  hook.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first 2", "second 2", "added 2"}));
  EXPECT_TRUE(hook.Empty());
  log.clear();
  hook.Invoke(3);
  EXPECT_TRUE(log.empty());
}

TEST(HookTest, ACopyCallsTheSameHandlersAndGrowsApart) {
  int calls = 0;
  Hook<> original;
  original.Add([&] { ++calls; });
  Hook<> copy = original;
  copy.Add([&] { calls += 10; });
  original.Invoke();
  EXPECT_EQ(calls, 1);
  copy.Invoke();
  EXPECT_EQ(calls, 12);
  EXPECT_EQ(original.Count(), 1u);
  EXPECT_EQ(copy.Count(), 2u);
  // A nested call of the same hook (a handler that fires it again) runs fully.
  Hook<int> nested;
  std::vector<int> seen;
  nested.Add([&](int depth) {
    seen.push_back(depth);
    if (depth < 3) nested.Invoke(depth + 1);
  });
  nested.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace sc
