// The store's journal is copied into its file by a worker, never on the frame:
// a run killed with the worker busy loses no committed value, and pausing the
// game leaves the file whole with an empty journal.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsState.h"

namespace sc {
namespace {
namespace fs = std::filesystem;

class PrefsCheckpointTest : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sc-ckpt-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    Prefs::Close();
    fs::remove_all(dir);
  }
  std::string File() const { return (dir / "prefs.db").string(); }
  // One frame's save: a counter and a value that fills a few pages.
  static void SaveFrame(int i) {
    Prefs::SetInt("Frame", i);
    Prefs::SetString("Notes", std::string(3000, char('a' + i % 26)));
    Prefs::Save();
  }
  static bool WaitForWorker(int atLeast) {
    for (int t = 0; t < 1000 && prefs_detail::WorkerCheckpoints() < atLeast; ++t)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return prefs_detail::WorkerCheckpoints() >= atLeast;
  }
};

// The main file alone (its journal ignored) holds `Frame` = this value, or -1.
int FrameInMainFile(const std::string& file) {
  sqlite3* db = nullptr;
  int v = -1;
  std::string uri = "file:" + file + "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT ival FROM prefs WHERE key = 'Frame'", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      v = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return v;
}

TEST_F(PrefsCheckpointTest, WorkerCopiesTheJournalAndAKilledRunKeepsEveryCommit) {
  constexpr int kFrames = 400;  // well past one checkpoint's worth of pages
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    Log::SetEcho(false);
    Prefs::Open(File());
    if (!Prefs::persistent()) _exit(3);
    for (int i = 1; i <= kFrames; ++i) SaveFrame(i);
    if (!WaitForWorker(1)) _exit(4);
    // More frames while the worker may be copying, then the end of a kill: no
    // close, no final checkpoint, the worker stopped wherever it was.
    for (int i = kFrames + 1; i <= kFrames + 50; ++i) SaveFrame(i);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_NE(WEXITSTATUS(status), 3) << "the store did not open on disk";
  ASSERT_NE(WEXITSTATUS(status), 4) << "the worker never checkpointed";
  ASSERT_EQ(WEXITSTATUS(status), 0);
  // The worker did reach the file: it holds frames past the first ones even
  // without its journal.
  EXPECT_GT(FrameInMainFile(File()), 0);
  ASSERT_TRUE(fs::exists(File() + "-wal"));  // as a kill leaves it
  Log::SetEcho(false);
  Prefs::Open(File());
  ASSERT_TRUE(Prefs::persistent());
  EXPECT_EQ(Prefs::GetInt("Frame", 0), kFrames + 50);
  EXPECT_EQ(Prefs::GetString("Notes"), std::string(3000, char('a' + (kFrames + 50) % 26)));
}

TEST_F(PrefsCheckpointTest, PausingWritesTheWholeStoreIntoItsFile) {
  Prefs::Open(File());
  ASSERT_TRUE(Prefs::persistent());
  for (int i = 1; i <= 5; ++i) SaveFrame(i);  // too few pages to wake the worker
  EXPECT_NE(FrameInMainFile(File()), 5);
  Prefs::SetInt("Frame", 6);  // pending: the pause saves it first
  Engine::SendApplicationPause(true);
  EXPECT_EQ(FrameInMainFile(File()), 6);
  EXPECT_EQ(fs::file_size(File() + "-wal"), 0u);
  Engine::SendApplicationPause(false);
  SaveFrame(7);  // the store goes on after the pause
  Prefs::Close();
  EXPECT_FALSE(fs::exists(File() + "-wal"));
  EXPECT_EQ(FrameInMainFile(File()), 7);
}

TEST_F(PrefsCheckpointTest, AReaderElsewhereDelaysThePauseBrieflyAndLosesNothing) {
  Log::SetEcho(false);
  Log::ClearCaptured();
  Prefs::Open(File());
  ASSERT_TRUE(Prefs::persistent());
  SaveFrame(1);
  // Another connection in the middle of a read holds the journal's old pages.
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open_v2(File().c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM prefs;", nullptr, nullptr, nullptr), SQLITE_OK);
  SaveFrame(2);
  auto begin = std::chrono::steady_clock::now();
  Engine::SendApplicationPause(true);
  double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  Engine::SendApplicationPause(false);
  // Well under the store's three-second busy limit.
  EXPECT_LT(waited, 2.0);
  EXPECT_TRUE(Log::Contains("could not copy the journal into the save file now"));
  sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(reader);
  SaveFrame(3);
  Prefs::Close();
  EXPECT_EQ(FrameInMainFile(File()), 3);
}

TEST_F(PrefsCheckpointTest, CheckpointIsHarmlessOffDisk) {
  Prefs::OpenInMemory();
  Prefs::SetInt("Frame", 1);
  Prefs::Checkpoint();
  EXPECT_EQ(Prefs::GetInt("Frame"), 1);
  EXPECT_FALSE(fs::exists(File()));
}

}  // namespace
}  // namespace sc
