// The --frame-stats line: the frames that take part in a scene load are told from
// the others, and the line gives the whole run's allocations beside those of the
// frames outside loads, without changing what the older fields mean.
#include <gtest/gtest.h>

#include <string>

#include "app/FrameStats.h"

namespace sc::app {
namespace {

TEST(SceneLoadFramesTest, MarksTheRequestTheStepsTheSwitchAndTheFrameAfterIt) {
  struct Frame {
    bool loadingAtStart, loadingAtEnd, switched;
    bool marked;
    const char* what;
  };
  const Frame run[] = {
      {false, false, false, false, "play"},
      {false, true, false, true, "a load asked for (its first step runs at the frame's end)"},
      {true, true, false, true, "a builder step"},
      {true, false, true, true, "the last step and the switch"},
      {false, false, false, true, "the new scene's Start calls"},
      {false, false, false, false, "play again"},
      {false, false, true, true, "a scene built and switched inside one frame"},
      {false, false, false, true, "its Start calls"},
      {false, false, false, false, "play"},
  };
  SceneLoadFrames frames;
  for (const Frame& f : run) EXPECT_EQ(frames.Frame(f.loadingAtStart, f.loadingAtEnd, f.switched), f.marked) << f.what;
}

class FrameStatsJsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = allocationCounter();
    SetAllocationCounter([]() -> uint64_t { return 0; });  // any counter: the figures come from Add
  }
  void TearDown() override { SetAllocationCounter(saved); }
  static bool Has(const std::string& json, const std::string& part) { return json.find(part) != std::string::npos; }
  AllocationCounter saved = nullptr;
};

TEST_F(FrameStatsJsonTest, GivesTheLoadFramesApartAndKeepsTheWholeRunFigure) {
  FrameStats stats;
  // Warm-up frames are left out of every figure, loads or not.
  for (size_t i = 0; i < kWarmUpFrames; ++i) stats.Add(1, 9000, 9000, 0, 16, i % 2 == 0);
  // 70 steady frames: two load frames of 250 allocations, and play where every
  // fourth frame allocates once.
  for (int i = 0; i < 70; ++i) {
    const bool load = i == 10 || i == 11;
    const uint64_t n = load ? 250 : (i % 4 == 0 ? 1 : 0);
    stats.Add(1, n, n, 0, 16, load);
  }
  const std::string json = stats.Json();
  // 518 allocations over 70 frames; outside the loads 18 (i = 0, 4, ... 68) over 68.
  EXPECT_TRUE(Has(json, "\"allocationsPerFrame\":{\"mean\":7.40,\"p50\":0,\"p99\":250,\"max\":250}")) << json;
  EXPECT_TRUE(Has(json, "\"sceneLoadFrames\":2,\"sceneLoadAllocations\":500,")) << json;
  EXPECT_TRUE(Has(json, "\"allocationsPerFrameOutsideLoads\":{\"mean\":0.26,\"p50\":0,\"p99\":1,\"max\":1}")) << json;
  EXPECT_TRUE(Has(json, "\"engineFrameAllocationsPerFrameOutsideLoads\":{\"mean\":0.26,")) << json;
  EXPECT_TRUE(Has(json, "\"frames\":100,\"warmUpFrames\":30,")) << json;
}

TEST_F(FrameStatsJsonTest, ARunWithoutLoadsReadsTheSameBothWaysAndNoCounterReadsNull) {
  FrameStats stats;
  for (int i = 0; i < 80; ++i) stats.Add(1, i % 4 == 0 ? 1 : 0, 0, 0, 16);  // 12 of the 50 steady frames
  std::string json = stats.Json();
  EXPECT_TRUE(Has(json, "\"allocationsPerFrame\":{\"mean\":0.24,\"p50\":0,\"p99\":1,\"max\":1}")) << json;
  EXPECT_TRUE(Has(json, "\"sceneLoadFrames\":0,\"sceneLoadAllocations\":0,")) << json;
  EXPECT_TRUE(Has(json, "\"allocationsPerFrameOutsideLoads\":{\"mean\":0.24,\"p50\":0,\"p99\":1,\"max\":1}")) << json;

  SetAllocationCounter(nullptr);  // a sanitizer build counts nothing
  json = stats.Json();
  EXPECT_TRUE(Has(json, "\"allocationsPerFrame\":null")) << json;
  EXPECT_TRUE(Has(json, "\"sceneLoadFrames\":0,\"sceneLoadAllocations\":null,")) << json;
  EXPECT_TRUE(Has(json, "\"allocationsPerFrameOutsideLoads\":null")) << json;
}

}  // namespace
}  // namespace sc::app
