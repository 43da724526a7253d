// The preference store: typed reads with the reader's default, persistence
// through SQLite, and recovery from damaged or unwritable save files.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace sc {
namespace {
namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sc-prefs-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    Log::ClearCaptured();
  }
  void TearDown() override {
    Prefs::Close();
    fs::remove_all(dir);
  }
  std::string File() const { return (dir / "prefs.db").string(); }
};

TEST_F(PrefsTest, ReaderDefaultsForMissingKeysAndForKeysOfAnotherType) {
  Prefs::OpenInMemory();
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 0);
  EXPECT_EQ(Prefs::GetInt("HighestJeepLevelCleared", 1), 1);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume", 0.5f), 0.5f);
  Prefs::SetFloat("CameraSensitivity", 44.6f);
  EXPECT_EQ(Prefs::GetInt("CameraSensitivity", 7), 7);
  EXPECT_EQ(Prefs::GetString("CameraSensitivity", "x"), "x");
  EXPECT_FLOAT_EQ(Prefs::GetFloat("CameraSensitivity", 0), 44.6f);
  Prefs::SetInt("Coins", 1000);
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 1000);  // visible at once
  Prefs::SetInt("Coins", -5);
  EXPECT_EQ(Prefs::GetInt("Coins", 0), -5);
  EXPECT_TRUE(Prefs::HasKey("Coins"));
  Prefs::DeleteKey("Coins");
  EXPECT_FALSE(Prefs::HasKey("Coins"));
  EXPECT_EQ(Prefs::GetInt("Coins", 3), 3);
}

TEST_F(PrefsTest, ValuesSurviveCloseAndReopenWithTypesAndDeletes) {
  Prefs::Open(File());
  ASSERT_TRUE(Prefs::persistent());
  Prefs::SetInt("Coins", 2147483647);
  Prefs::SetFloat("SfxVolume", 0.25f);
  Prefs::SetString("LastRewardTime", "2026-12-23T10:00:00.0000000+01:00");
  Prefs::SetInt("Gone", 1);
  Prefs::Save();
  Prefs::DeleteKey("Gone");
  Prefs::Close();

  Prefs::Open(File());
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 2147483647);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("SfxVolume", 0), 0.25f);
  EXPECT_EQ(Prefs::GetString("LastRewardTime"), "2026-12-23T10:00:00.0000000+01:00");
  EXPECT_FALSE(Prefs::HasKey("Gone"));
  EXPECT_FALSE(Prefs::dirty());
}

TEST_F(PrefsTest, DamagedFilesAreMovedAsideAndTheGameStartsFromDefaults) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"garbage", std::string(4096, '\x5a')},
      {"truncated header", std::string("SQLite format 3\0\x10\x00", 18)},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Log::ClearCaptured();
    fs::remove_all(dir);
    fs::create_directories(dir);
    { std::ofstream(File(), std::ios::binary) << c.bytes; }
    Prefs::Open(File());
    EXPECT_TRUE(Prefs::persistent());
    EXPECT_EQ(Prefs::GetInt("Coins", 0), 0);
    EXPECT_TRUE(Log::Contains("not a valid save file")) << c.name;
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().find(".damaged-") != std::string::npos) ++aside;
    EXPECT_EQ(aside, 1);
    // The fresh store works and keeps values.
    Prefs::SetInt("Coins", 50);
    Prefs::Close();
    Prefs::Open(File());
    EXPECT_EQ(Prefs::GetInt("Coins", 0), 50);
    Prefs::Close();
  }
}

TEST_F(PrefsTest, WrongSchemaIsMovedAside) {
  // A valid SQLite file whose prefs table has other columns.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  int made = sqlite3_exec(db, "CREATE TABLE prefs(a INTEGER);", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  ASSERT_EQ(made, SQLITE_OK);
  Prefs::Open(File());
  EXPECT_TRUE(Log::Contains("not a valid save file"));
  Prefs::SetInt("Coins", 9);
  Prefs::Save();
  EXPECT_FALSE(Prefs::dirty());
}

TEST_F(PrefsTest, UnwritableFolderKeepsTheGameRunningInMemory) {
  fs::path blocker = dir / "file-not-folder";
  { std::ofstream(blocker) << "x"; }
  Prefs::Open((blocker / "sub" / "prefs.db").string());
  EXPECT_FALSE(Prefs::persistent());
  EXPECT_TRUE(Log::Contains("progress will not be kept"));
  Prefs::SetInt("Coins", 10);
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 10);
  Prefs::Save();
}

TEST_F(PrefsTest, DumpListsEveryKeyWithTypeAndValue) {
  Prefs::OpenInMemory();
  Prefs::SetInt("Coins", 3);
  Prefs::SetFloat("MusicVolume", 0.5f);
  Prefs::SetString("LastRewardTime", "t");
  std::string j = Prefs::DumpJson();
  EXPECT_NE(j.find("\"Coins\": {\n    \"type\": \"int\",\n    \"value\": 3"), std::string::npos) << j;
  EXPECT_NE(j.find("\"float\""), std::string::npos);
  EXPECT_NE(j.find("\"string\""), std::string::npos);
}

TEST(PrefsPathTest, DefaultFileFollowsXdgDataHome) {
  std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(Prefs::DefaultFile(), "/tmp/xdg-test/steel-convoy/prefs.db");
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(Prefs::DefaultFile(), "/home/someone/.local/share/steel-convoy/prefs.db");
  ::setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace sc
