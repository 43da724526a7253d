#include "game/ads/GameAnalytics.h"

#include "game/core/PrefKeys.h"
#include "kits/analytics/Analytics.h"

namespace sc {

void GameAnalytics::CustomAnalytics(const std::string& str) { Analytics::LogEvent(str); }

std::string GameAnalytics::InGameEventName(const std::string& action) {
  if (Prefs::GetInt(keys::IsJeepLevel, 0) != 0)
    return "Mode1" + action + std::to_string(Prefs::GetInt(keys::selectedJeepLevel, 0));
  if (Prefs::GetInt(keys::IsTankLevel, 0) != 0)
    return "Mode2" + action + std::to_string(Prefs::GetInt(keys::selectedTankLevel, 0));
  if (Prefs::GetInt(keys::IsAALevel, 0) != 0)
    return "Mode3" + action + std::to_string(Prefs::GetInt(keys::selectedAALevel, 0));
  return "";
}

std::string GameAnalytics::StartedLevelEventName() {
  // The gameplay controller's order: a positive tank flag wins, then any driving
  // flag, then any anti-aircraft flag.
  if (Prefs::GetInt(keys::IsTankLevel, 0) > 0)
    return "Mode2StartedLevel" + std::to_string(Prefs::GetInt(keys::selectedTankLevel, 0));
  if (Prefs::GetInt(keys::IsJeepLevel, 0) != 0)
    return "Mode1StartedLevel" + std::to_string(Prefs::GetInt(keys::selectedJeepLevel, 0));
  if (Prefs::GetInt(keys::IsAALevel, 0) != 0)
    return "Mode3StartedLevel" + std::to_string(Prefs::GetInt(keys::selectedAALevel, 0));
  return "";
}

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
