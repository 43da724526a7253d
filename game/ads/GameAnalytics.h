#pragma once
// The game's analytics events. Names are the mode tag ("Mode1" driving, "Mode2"
// tank, "Mode3" anti-aircraft), the action and the level number, without
// separators: "Mode1WinLevel3". GameManager::CustomAnalytics and
// InGameUIManager::CustomAnalytics / CustomAnalytic forward here.
#include <string>

namespace sc {

class GameAnalytics {
 public:
  // Sends `str` unchanged as an event name.
  static void CustomAnalytics(const std::string& str);
  // In-game action: the mode being played (GameManager::PlayedMode, the same rule
  // as the level dispatch) gives the tag and the level key. Returns the name sent,
  // or "" with no mode.
  static std::string CustomAnalytic(const std::string& str);
  // The level-start event of the mode being played. Returns the name sent, or "".
  static std::string StartedLevel();

  // The names without sending them.
  static std::string InGameEventName(const std::string& action);
  static std::string StartedLevelEventName();
};

}  // namespace sc
