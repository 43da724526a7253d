#include "game/missions/combat/AALevelManager.h"

#include "engine/core/Log.h"
#include "game/ui/ingame/InGameUIManager.h"

namespace sc {

void AALevelManager::Start() {
  remainingEnemies = static_cast<int>(enemies.size());
  ShowCount();
  // Nothing would ever report an aircraft down: the empty sky is won at once.
  if (enemies.empty()) {
    Log::Warning("anti-aircraft level {} has no aircraft: it is won at once", object().name());
    StartCompletion();
  }
}

void AALevelManager::ShowCount() {
  if (enemiesLeft) enemiesLeft->SetText(std::to_string(remainingEnemies));
}

void AALevelManager::EnemyDown() {
  --remainingEnemies;
  ShowCount();
  // Only the call that reaches exactly 0 completes; extra calls go below 0.
  if (remainingEnemies == 0) StartCompletion();
  if (enemySpawnIndex < static_cast<int>(enemies.size()) - 1) {
    ++enemySpawnIndex;
    if (enemies[static_cast<size_t>(enemySpawnIndex)]) enemies[static_cast<size_t>(enemySpawnIndex)]->SetActive(true);
  }
}

void AALevelManager::StartCompletion() {
  if (completionStarted_) return;
  completionStarted_ = true;
  StartCoroutine(CompleteLevel());
}

Task AALevelManager::CompleteLevel() {
  co_await WaitForSeconds(kCompleteDelay);
  if (!InGameUIManager::Instance) co_return;
  InGameUIManager::Instance->OnAALevelComplete();
  InGameUIManager::Instance->AllUIOff();
}

}  // namespace sc
