// The analytics stand-in: one JSON line per event in the save folder, memory only on
// the in-memory store, and a dependency check that reports from a worker thread.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "kits/analytics/Analytics.h"
#include "support/Globals.h"

namespace sc {
namespace {

namespace fs = std::filesystem;

// Runs the event log and the dependency check against real files in a temporary folder. SetUp
// resets the globals and builds an empty folder; each test then chooses where events go, by
// opening a Prefs store or overriding the events file, before it logs anything. Results are read
// back from disk as parsed JSON, or from the recent events and log lines kept in memory.
class AnalyticsTest : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    test::ResetGlobals();
    dir = fs::temp_directory_path() /
          ("sc_analytics_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run with the same seed and test name would mix old events into
    // the counts.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    // Tests point Prefs and Analytics at paths under dir, so the globals are reset while the
    // folder still exists.
    test::ResetGlobals();
    fs::remove_all(dir);
  }
  // A malformed line makes parse throw, which the UTF-8 check relies on. A missing file gives an
  // empty vector, because the read loop never runs.
  std::vector<nlohmann::json> Lines(const fs::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
};

TEST_F(AnalyticsTest, EventsAreJsonLinesBesideTheStore) {
  Prefs::Open((dir / "prefs.db").string());
  ASSERT_TRUE(Prefs::persistent());
  EXPECT_EQ(Analytics::EventsFile(), (dir / "events.jsonl").string());
  Analytics::LogEvent("Mode1StartedLevel3");
  Analytics::LogEvent("name with \"quotes\"");
  auto lines = Lines(dir / "events.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "Mode1StartedLevel3");
  EXPECT_EQ(lines[1]["name"], "name with \"quotes\"");
  ASSERT_TRUE(lines[0]["time"].is_number());
  EXPECT_GT(lines[0]["time"].get<double>(), 1.6e9) << "seconds since 1970";
}

TEST_F(AnalyticsTest, EventsFileIsRotatedPastItsSizeSoItStaysBounded) {
  fs::path file = dir / "events.jsonl";
  Analytics::SetEventsFileOverride(file.string());
  Analytics::SetRotateBytes(2000);
  // The names alone add up to 9,890 bytes, nearly five times the limit, so one rotation cannot be
  // enough. Finding just two files afterwards shows that the older one is replaced rather than
  // numbered onwards.
  for (int i = 0; i < 500; ++i) Analytics::LogEvent("Mode1StartedLevel" + std::to_string(i));
  // The limit is 2000; the extra 100 bytes leave room for the line that crosses it.
  EXPECT_LT(fs::file_size(file), 2100u);
  EXPECT_LT(fs::file_size(dir / "events.jsonl.1"), 2100u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2) << "one older file, no more";
  auto lines = Lines(file);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["name"], "Mode1StartedLevel499") << "the newest events are in the current file";
  // An event name that is not UTF-8 is still one JSON line.
  Analytics::LogEvent("bad \xff name");
  EXPECT_NO_THROW(Lines(file));
}

TEST_F(AnalyticsTest, InMemoryStoreKeepsEventsInMemoryOnly) {
  Prefs::OpenInMemory();
  EXPECT_EQ(Analytics::EventsFile(), "");
  Analytics::LogEvent("Mode3PauseLevel2");
  EXPECT_EQ(Analytics::RecentEvents(), std::vector<std::string>{"Mode3PauseLevel2"});
}

TEST_F(AnalyticsTest, UnwritableFileIsReportedOnceAndEventsGoOn) {
  // Nothing creates this parent folder, so the file cannot be opened for either event.
  Analytics::SetEventsFileOverride((dir / "no-such-folder" / "events.jsonl").string());
  Analytics::LogEvent("a");
  Analytics::LogEvent("b");
  int lines = 0;
  for (auto& l : Log::Lines())
    if (l.find("cannot write events") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(Analytics::RecentEvents(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(AnalyticsTest, DependencyCheckReportsOnAWorkerThread) {
  struct Case {
    const char* name;
    // Empty lets the real check run; a value replaces its result.
    std::optional<DependencyStatus> forced;
    fs::path file;
    DependencyStatus expected;
  };
  const Case cases[] = {
      // The check makes the folder it needs.
      {"missing folder is made", std::nullopt, dir / "made" / "events.jsonl", DependencyStatus::Available},
      {"forced failure", DependencyStatus::UnavailableMissing, dir / "events.jsonl",
       DependencyStatus::UnavailableMissing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Analytics::SetEventsFileOverride(c.file.string());
    Analytics::ForceDependencyStatus(c.forced);
    std::optional<DependencyStatus> got;
    std::thread::id where;
    {
      // The callback writes both locals by reference from the worker, so they are declared outside
      // this block and read only after Wait.
      DependencyCheck check = Analytics::CheckAndFixDependenciesAsync([&](DependencyStatus s) {
        got = s;
        where = std::this_thread::get_id();
      });
      check.Wait();
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, c.expected);
    EXPECT_NE(where, std::this_thread::get_id());
    // The forced case uses dir itself, which SetUp already made, so only the unforced case can
    // show a folder being created.
    if (!c.forced) {
      EXPECT_TRUE(fs::exists(c.file.parent_path()));
    }
  }
}

}  // namespace
}  // namespace sc
