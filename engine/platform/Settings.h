#pragma once
// The settings file: configuration that is not progress (the ad service's key and
// ad unit ids, the menu's web links). A JSON object given by --config FILE, else
// <save folder>/settings.json when present, else the built-in defaults. Keys may be
// written flat ("ads.sdkKey": "...") or nested ({"ads": {"sdkKey": "..."}}); every
// value is a string. A missing or damaged file gives one log line and the defaults.
// Values are never written to the log: some are secrets.
#include <string>
#include <string_view>

namespace sc {

namespace settings {
inline constexpr const char* AdsSdkKey = "ads.sdkKey";
inline constexpr const char* AdsBannerId = "ads.bannerId";
inline constexpr const char* AdsMrecId = "ads.mrecId";
inline constexpr const char* AdsInterstitialId = "ads.interstitialId";
inline constexpr const char* AdsRewardedId = "ads.rewardedId";
inline constexpr const char* LinksPrivacy = "links.privacy";
inline constexpr const char* LinksRateUs = "links.rateUs";
inline constexpr const char* LinksMoreGames = "links.moreGames";
}  // namespace settings

class Settings {
 public:
  // Replaces the current settings with the file's; false (after one log line) when
  // the file is missing or damaged, and then the defaults apply.
  static bool Load(const std::string& file);
  // The same from the file's text (`file` names it in the log line). A file above
  // 64 KiB or nested deeper than 8 levels is refused whole.
  static bool LoadText(const std::string& text, const std::string& file);
  // Loads `file` when it exists; nothing happens (and true) when it does not.
  static bool LoadIfPresent(const std::string& file);
  // <folder>/settings.json
  static std::string DefaultFile(const std::string& folder);
  // The file's value, else the built-in default of a known key, else "".
  static std::string GetString(std::string_view key);
  static bool HasValue(std::string_view key);
  // Tests and the command line.
  static void Set(std::string_view key, const std::string& value);
  static void Reset();
  // The file the settings came from ("" for the defaults).
  static const std::string& file();
};

}  // namespace sc
