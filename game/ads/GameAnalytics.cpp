/*
 * Builds event names from the mode being played and that mode's saved level, and sends them to the
 * analytics kit. Both senders get their name from the naming functions, which log nothing
 * themselves, and skip the send when it comes back empty.
 */
#include "game/ads/GameAnalytics.h"

#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "kits/analytics/Analytics.h"

namespace sc {

void GameAnalytics::CustomAnalytics(const std::string& str) { Analytics::LogEvent(str); }

namespace {

// The tag and level of the mode being played (GameManager's one rule), or "" and 0.
std::string ModeTag(int& level) {
  // Each mode has its own level key, and the fallback is 0: a tank run with nothing saved starts
  // as "Mode2StartedLevel0".
  switch (GameManager::PlayedMode()) {
    case PlayMode::Driving:
      level = Prefs::GetInt(keys::selectedJeepLevel, 0);
      return "Mode1";
    case PlayMode::Tank:
      level = Prefs::GetInt(keys::selectedTankLevel, 0);
      return "Mode2";
    case PlayMode::AntiAircraft:
      level = Prefs::GetInt(keys::selectedAALevel, 0);
      return "Mode3";
    case PlayMode::None:
      break;
  }
  level = 0;
  return "";
}

}  // namespace

std::string GameAnalytics::InGameEventName(const std::string& action) {
  int level = 0;
  std::string tag = ModeTag(level);
  // Without this test, having no mode would still give a name, such as "StartedLevel0", and the
  // callers would send it.
  return tag.empty() ? "" : tag + action + std::to_string(level);
}

std::string GameAnalytics::StartedLevelEventName() { return InGameEventName("StartedLevel"); }

std::string GameAnalytics::CustomAnalytic(const std::string& str) {
  std::string name = InGameEventName(str);
  if (!name.empty()) CustomAnalytics(name);
  return name;
}

std::string GameAnalytics::StartedLevel() {
  std::string name = StartedLevelEventName();
  if (!name.empty()) CustomAnalytics(name);
  return name;
}

}  // namespace sc
