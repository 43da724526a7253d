#include "game/core/LevelStopwatch.h"

#include "engine/core/Time.h"
#include "game/core/GameManager.h"

namespace sc {

void LevelStopwatch::Update() {
  GameManager* gm = GameManager::Instance.get();
  // The finish sets levelFailed (it stops the level timer) and a race win sets
  // levelCompleted: either one stops the clock at the line.
  if (!gm || !gm->isTimedLevel || gm->levelFailed || gm->levelCompleted) return;
  elapsed += Time::deltaTime();
}

}  // namespace sc
