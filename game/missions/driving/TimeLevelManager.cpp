/*
 * Counts a level's time down each frame and flags its end once.
 */
#include "game/missions/driving/TimeLevelManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace sc {

void TimeLevelManager::Update() {
  if (isStarted) {
    thisLevelTime -= Time::deltaTime();
    if (timeRemainingText) timeRemainingText->SetText(fmt::format("{:.1f}", thisLevelTime));
  }
  // Checked even while stopped, so a time left at 0 fails on the first update.
  if (thisLevelTime <= 0 && !levelFailed) {
    Log::Info("Level Failed");
    levelFailed = true;
  }
}

}  // namespace sc
