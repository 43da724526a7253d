#include "game/missions/combat/AALevelManager.h"

#include "game/ui/ingame/InGameUIManager.h"

namespace sc {

void AALevelManager::Start() {
  remainingEnemies = static_cast<int>(enemies.size());
  ShowCount();
}

void AALevelManager::ShowCount() {
  if (enemiesLeft) enemiesLeft->SetText(std::to_string(remainingEnemies));
}

void AALevelManager::EnemyDown() {
  --remainingEnemies;
  ShowCount();
  if (remainingEnemies == 0) StartCoroutine(CompleteLevel());
  if (enemySpawnIndex < static_cast<int>(enemies.size()) - 1) {
    ++enemySpawnIndex;
    if (enemies[static_cast<size_t>(enemySpawnIndex)]) enemies[static_cast<size_t>(enemySpawnIndex)]->SetActive(true);
  }
}

Task AALevelManager::CompleteLevel() {
  co_await WaitForSeconds(2.5f);
  if (!InGameUIManager::Instance) co_return;
  InGameUIManager::Instance->OnAALevelComplete();
  InGameUIManager::Instance->AllUIOff();
}

}  // namespace sc
