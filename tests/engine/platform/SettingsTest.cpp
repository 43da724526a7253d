// The settings file: flat or nested keys, defaults for what is missing or unusable,
// one log line for a damaged file, and no value ever in the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "support/Globals.h"

namespace sc {
namespace {

namespace fs = std::filesystem;

// Writes small JSON files to the temp folder, loads them through the static Settings calls, and
// checks both the values read back and the lines captured by Log. Settings and Log are shared by
// the whole process, so test::ResetGlobals runs before and after each test. A test usually goes
// Write, Load, GetString, then counts log lines by a piece of their text.
class SettingsTest : public ::testing::Test {
 protected:
  fs::path file;
  void SetUp() override {
    test::ResetGlobals();
    file = fs::temp_directory_path() /
           (std::string("sc_settings_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
  }
  void TearDown() override {
    test::ResetGlobals();
    fs::remove(file);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before Load
  // opens the file. Opening it also truncates, so a later case never sees the tail of a longer
  // one.
  void Write(const std::string& text) { std::ofstream(file) << text; }
  int LogLinesMentioning(const std::string& what) {
    int n = 0;
    for (auto& l : Log::Lines())
      if (l.find(what) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(SettingsTest, DeepOrHugeFilesAreRefusedWithOneLine) {
  struct Case {
    const char* what;
    std::string text;
    const char* line;
  } cases[] = {
      {"nested 50,000 deep", std::string(50000, '{') + std::string(50000, '}'), "larger than"},
      {"nested 30,000 deep", std::string(30000, '{') + std::string(30000, '}'), "nested deeper"},
      {"arrays nested deep", "{\"ads\": " + std::string(20000, '[') + std::string(20000, ']') + "}", "nested deeper"},
      {"megabytes", "{\"ads.sdkKey\": \"" + std::string(2 << 20, 'k') + "\"}", "larger than"},
  };
  // The sizes pick which check answers. 50,000 pairs of braces make 100,000 bytes and are refused
  // for size, while 30,000 pairs make 60,000 bytes, pass the size check and are refused for depth.
  // The last case is flat but over 2 MB.
  for (auto& c : cases) {
    Log::ClearCaptured();
    Write(c.text);
    EXPECT_FALSE(Settings::Load(file.string())) << c.what;
    EXPECT_EQ(LogLinesMentioning(file.string()), 1) << c.what;
    EXPECT_EQ(LogLinesMentioning(c.line), 1) << c.what;
    EXPECT_EQ(Settings::GetString(settings::AdsBannerId), "house-banner") << c.what;
  }
  // Brackets inside strings are text, not nesting.
  Write("{\"links\": {\"privacy\": \"https://example.com/" + std::string(40, '{') + "\"}}");
  EXPECT_TRUE(Settings::Load(file.string()));
}

TEST_F(SettingsTest, DefaultsWithoutAFile) {
  EXPECT_EQ(Settings::GetString(settings::AdsSdkKey), "");
  EXPECT_EQ(Settings::GetString(settings::AdsInterstitialId), "house-interstitial");
  // rfind with position 0 can only match at the very start, so this is a "starts with" check.
  for (const char* link : {settings::LinksPrivacy, settings::LinksRateUs, settings::LinksMoreGames})
    EXPECT_EQ(Settings::GetString(link).rfind("https://example.com/", 0), 0u) << link;
  EXPECT_EQ(Settings::GetString("no.such.key"), "");
  // Load returns false for a missing file, as the "missing" case below shows; LoadIfPresent
  // returns true.
  EXPECT_TRUE(Settings::LoadIfPresent(file.string())) << "no file is not an error";
}

TEST_F(SettingsTest, FlatAndNestedKeysAndSecretsStayOutOfTheLog) {
  Write(R"({"ads.sdkKey": "s3cr3t-key", "ads": {"bannerId": "nested-banner"},
            "links": {"privacy": "https://steel.example.org/privacy"}})");
  ASSERT_TRUE(Settings::Load(file.string()));
  EXPECT_EQ(Settings::GetString(settings::AdsSdkKey), "s3cr3t-key");
  EXPECT_EQ(Settings::GetString(settings::AdsBannerId), "nested-banner");
  EXPECT_EQ(Settings::GetString(settings::LinksPrivacy), "https://steel.example.org/privacy");
  EXPECT_EQ(Settings::GetString(settings::AdsMrecId), "house-mrec") << "missing keys keep their default";
  EXPECT_EQ(LogLinesMentioning("s3cr3t"), 0);
}

TEST_F(SettingsTest, UnusableEntriesKeepTheirDefault) {
  Write(R"({"ads.rewardedId": 42, "links.rateUs": "file:///etc/passwd", "ads.sdkkey": "typo",
            "links.moreGames": "https://ok.example.org/more"})");
  // One bad entry doesn't fail the load: the number, the file: link and the misspelt key are
  // skipped, and the good link after them still counts.
  ASSERT_TRUE(Settings::Load(file.string()));
  EXPECT_EQ(Settings::GetString(settings::AdsRewardedId), "house-rewarded");
  EXPECT_EQ(Settings::GetString(settings::LinksRateUs), "https://example.com/steel-convoy/rate");
  EXPECT_EQ(Settings::GetString(settings::AdsSdkKey), "");
  EXPECT_EQ(Settings::GetString(settings::LinksMoreGames), "https://ok.example.org/more");
  EXPECT_EQ(LogLinesMentioning("ignored"), 1) << "one line lists every ignored entry";
  EXPECT_EQ(LogLinesMentioning("typo"), 0) << "values are not logged";
}

TEST_F(SettingsTest, DamagedOrMissingFileGivesOneLineAndDefaults) {
  struct Case {
    const char* name;
    const char* text;  // null: no file
  };
  const Case cases[] = {{"truncated", R"({"ads.sdkKey": "abc)"}, {"not an object", "[1, 2]"}, {"missing", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this old value the check for the default would pass even if a failed load left the
    // settings untouched.
    Settings::Set(settings::AdsSdkKey, "left over");
    Log::ClearCaptured();
    // The file of the previous case is still there, and the "missing" case writes none of its own.
    fs::remove(file);
    if (c.text) Write(c.text);
    EXPECT_FALSE(Settings::Load(file.string()));
    EXPECT_EQ(LogLinesMentioning(file.string()), 1);
    EXPECT_EQ(Settings::GetString(settings::AdsSdkKey), "") << "a failed load starts from the defaults";
    EXPECT_EQ(Settings::GetString(settings::AdsBannerId), "house-banner");
  }
}

}  // namespace
}  // namespace sc
