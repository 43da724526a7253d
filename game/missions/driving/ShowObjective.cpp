/*
 * Hands the message to the in-game UI once, then schedules its own object's removal.
 */
#include "game/missions/driving/ShowObjective.h"

#include "engine/core/Engine.h"
#include "game/ui/ingame/InGameUIManager.h"

namespace sc {

void ShowObjective::Start() {
  if (InGameUIManager* ui = InGameUIManager::Instance) {
    ui->objectiveDuration = messageDuration;
    ui->StringAnimation(messageText);
    ui->ObjectiveDisplay();
  }
  // Also reached without a UI manager: a 5 s message removes the object after 7 s.
  Destroy(&object(), static_cast<float>(messageDuration) + 2.0f);
}

}  // namespace sc
