// The preference store: typed reads with the reader's default, persistence
// through SQLite, and recovery from damaged or unwritable save files.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace sc {
namespace {
namespace fs = std::filesystem;

// Runs the static Prefs store in memory, on disk and on paths it cannot use, and checks it from
// outside with plain file streams and a direct SQLite connection. The usual path is Open, set
// values, Save or Close, then Open again to see what the file kept. The open store, the limits and
// the captured log outlive a single test, so the fixture clears them. TearDown closes the store
// before it deletes the folder that holds the file.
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
    Prefs::ClearLimits();
    fs::remove_all(dir);
  }
  std::string File() const { return (dir / "prefs.db").string(); }
};

TEST_F(PrefsTest, ReaderDefaultsForMissingKeysAndForKeysOfAnotherType) {
  Prefs::OpenInMemory();
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 0);
  EXPECT_EQ(Prefs::GetInt("HighestJeepLevelCleared", 1), 1);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume", 0.5f), 0.5f);
  // Types are not converted on reading: the stored float 44.6 gives the int reader its default 7,
  // not 44, and the string reader its "x".
  Prefs::SetFloat("CameraSensitivity", 44.6f);
  EXPECT_EQ(Prefs::GetInt("CameraSensitivity", 7), 7);
  EXPECT_EQ(Prefs::GetString("CameraSensitivity", "x"), "x");
  EXPECT_FLOAT_EQ(Prefs::GetFloat("CameraSensitivity", 0), 44.6f);
  Prefs::SetInt("Coins", 1000);
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 1000);  // visible at once
  // A negative value is accepted here because no limit is set for Coins; with Limit("Coins", 0,
  // ...) a later test sees it refused.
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
  // The delete comes after the last Save, so only Close can carry it to the file. If Close dropped
  // pending changes, Gone would be back after reopening.
  Prefs::DeleteKey("Gone");
  Prefs::Close();

  Prefs::Open(File());
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 2147483647);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("SfxVolume", 0), 0.25f);
  EXPECT_EQ(Prefs::GetString("LastRewardTime"), "2026-12-23T10:00:00.0000000+01:00");
  EXPECT_FALSE(Prefs::HasKey("Gone"));
  // Loading rows from the file must not count as a change.
  EXPECT_FALSE(Prefs::dirty());
}

TEST_F(PrefsTest, DamagedStoresInOneSecondEachKeepTheirOwnAsideCopy) {
  // Two damaged starts within the same second: the second aside name never
  // overwrites the first, and each copy keeps its own bytes and journal.
  for (std::string bytes : {std::string(4096, 'a'), std::string(4096, 'b')}) {
    { std::ofstream(File(), std::ios::binary) << bytes; }
    { std::ofstream(File() + "-wal", std::ios::binary) << "journal " + bytes.substr(0, 1); }
    Prefs::Open(File());
    // The store is on disk again even though its file was garbage: the damaged file was moved
    // aside and a new one took its place. The next round writes its bytes over that new file.
    EXPECT_TRUE(Prefs::persistent());
    Prefs::Close();
  }
  // Copies are compared by content, so the test needs no knowledge of the exact aside names. Had
  // the second copy replaced the first, a set would hold one entry instead of two.
  std::set<std::string> contents, journals;
  for (auto& e : fs::directory_iterator(dir)) {
    std::string name = e.path().filename().string();
    std::ifstream in(e.path(), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // Skips the live store and its side files; of the aside copies, names ending in "-wal" go to
    // journals and the rest to contents.
    if (name.find(".damaged-") == std::string::npos) continue;
    (name.size() > 4 && name.substr(name.size() - 4) == "-wal" ? journals : contents).insert(bytes);
  }
  EXPECT_EQ(contents, (std::set<std::string>{std::string(4096, 'a'), std::string(4096, 'b')}));
  EXPECT_EQ(journals, (std::set<std::string>{"journal a", "journal b"}));
}

TEST_F(PrefsTest, StoredValuesNoReaderCanUseReadAsTheDefault) {
  // Rows written past the game (a hand-edited or damaged store).
  Prefs::Open(File());
  // Opening once creates the prefs table for the inserts below, and closing lets go of the file
  // before another connection writes to it.
  Prefs::Close();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO prefs VALUES ('NullText', 3, NULL, NULL, NULL);"
                         "INSERT INTO prefs VALUES ('NullInt', 1, NULL, NULL, NULL);"
                         "INSERT INTO prefs VALUES ('Huge', 1, 1099511627776, NULL, NULL);"
                         "INSERT INTO prefs VALUES ('Inf', 2, NULL, 1e300, NULL);"
                         "INSERT INTO prefs VALUES ('Coins', 1, -5, NULL, NULL);"
                         "INSERT INTO prefs VALUES ('MusicVolume', 2, NULL, 1e30, NULL);"
                         "INSERT INTO prefs VALUES ('SfxVolume', 2, NULL, 0.25, NULL);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // The second column is the type: 1 int, 2 float, 3 string. Huge is 2^40, too big for a 32-bit
  // int, and 1e300 is beyond the largest float, about 3.4e38. 1e30 does fit a float, so only the
  // limit of 0 to 1 can reject it.
  sqlite3_close(db);
  Prefs::Limit("Coins", 0, 2147483647);
  Prefs::Limit("MusicVolume", 0, 1);
  Prefs::Limit("SfxVolume", 0, 1);
  Prefs::Open(File());
  EXPECT_EQ(Prefs::GetString("NullText", "dflt"), "dflt");
  EXPECT_EQ(Prefs::GetInt("NullInt", 7), 7);
  EXPECT_EQ(Prefs::GetInt("Huge", 7), 7);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Inf", 0.5f), 0.5f);
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 0);
  // The default 0.5 comes back, not 1, so an out-of-range value is discarded rather than clamped
  // to the nearest limit.
  EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume", 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("SfxVolume", 0.7f), 0.25f);
  EXPECT_TRUE(Log::Contains("'Coins' -5 is out of range"));
  // Such values are never written back.
  for (float bad : {-5.0f, 1e30f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    // NaN compares false with everything, so a test of the form "below min or above max" would let
    // it through; this case guards against that.
    Prefs::SetFloat("MusicVolume", bad);
    EXPECT_FALSE(Prefs::HasKey("MusicVolume")) << bad;
  }
  Prefs::SetInt("Coins", -1);
  EXPECT_FALSE(Prefs::HasKey("Coins"));
  Prefs::SetInt("Coins", 300);
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 300);
}

TEST_F(PrefsTest, WritesThatMissTheFileAreCountedAndReadBackFromTheFile) {
  fs::path blocker = dir / "file-not-folder";
  { std::ofstream(blocker) << "x"; }
  // A regular file stands where a folder is needed, so the open fails whatever rights the user
  // has, which removing write permission would not ensure for root.
  Prefs::Open((blocker / "prefs.db").string());
  ASSERT_EQ(Prefs::mode(), StoreMode::Memory);
  for (int i = 1; i <= 3; ++i) {
    // Coins changes in each round, so every Save has something to write and adds one failure.
    Prefs::SetInt("Coins", 100 * i);
    Prefs::Save();
    EXPECT_EQ(Prefs::failedSaves(), i);
  }
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 300) << "the run still sees its own writes";
  EXPECT_FALSE(Prefs::ReadStored("Coins")) << "but nothing reached a file";
  int reports = 0;
  for (auto& l : Log::Lines()) reports += l.find("cannot save progress") != std::string::npos;
  EXPECT_EQ(reports, 1) << "reported at a limited rate, not every frame";

  Prefs::Open(File());
  Prefs::SetInt("Coins", 5);
  // There is no Save between SetInt and this read, yet the value must already be found in the
  // file.
  auto stored = Prefs::ReadStored("Coins");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->type, PrefType::Int);
  EXPECT_EQ(stored->intValue, 5);
  // The three failures of the previous store are not carried over to the newly opened one.
  EXPECT_EQ(Prefs::failedSaves(), 0);
}

TEST_F(PrefsTest, UnwritableFolderKeepsTheGameRunningInMemory) {
  fs::path blocker = dir / "file-not-folder";
  { std::ofstream(blocker) << "x"; }
  Prefs::Open((blocker / "sub" / "prefs.db").string());
  EXPECT_FALSE(Prefs::persistent());
  EXPECT_TRUE(Log::Contains("progress will not be kept"));
  Prefs::SetInt("Coins", 10);
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 10);
  // Nothing is checked after this call; it only has to return without throwing or crashing.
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
  // Bytes that are not UTF-8 are written escaped; the dump never throws.
  Prefs::SetString("Note", std::string("ok \xff\xc3(") + "\xc3\xa9");
  // 0xFF never occurs in UTF-8, and 0xC3 needs a continuation byte, which "(" is not, so both are
  // escaped. The final C3 A9 is a valid pair and stays. The backslash of each escape is doubled
  // because JSON escapes it again.
  j = Prefs::DumpJson();
  EXPECT_NE(j.find("\"ok \\\\xFF\\\\xC3(\xc3\xa9\""), std::string::npos) << j;
}

TEST(PrefsPathTest, DefaultFileFollowsXdgDataHome) {
  // Copied into a string because setenv may invalidate the pointer that getenv returned.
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
