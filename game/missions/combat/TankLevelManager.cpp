#include "game/missions/combat/TankLevelManager.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/missions/combat/TankMovement.h"
#include "game/missions/combat/TankShoot.h"
#include "game/ui/ingame/InGameUIManager.h"

namespace sc {

void TankLevelManager::Start() {
  remainingEnemies = static_cast<int>(enemies.size());
  ShowCount();
  // Nothing would ever report an enemy down, so the level could never be won.
  if (enemies.empty())
    Log::Warning("tank level {} has no enemies: it is won once the tank reaches its firing point", object().name());
}

void TankLevelManager::ShowCount() {
  if (enemiesLeft) enemiesLeft->SetText(std::to_string(remainingEnemies));
}

void TankLevelManager::OnPointReached() {
  if (!enemies.empty() && enemies[0]) enemies[0]->SetActive(true);
  if (SceneObject* player = GameManager::Instance ? GameManager::Instance->player.get() : nullptr) {
    if (auto* gun = player->GetComponent<TankShoot>()) gun->OnShootCameraButton();
    if (auto* movement = player->GetComponent<TankMovement>()) movement->isZoomed = true;
  }
  if (enemies.empty()) StartCompletion();
}

void TankLevelManager::EnemyDown() {
  --remainingEnemies;
  ShowCount();
  // Only the call that reaches exactly 0 completes; extra calls go below 0.
  if (remainingEnemies == 0) StartCompletion();
  // The test uses the index as it is now; the sequence raises it when its wait ends.
  if (enemySpawnIndex < static_cast<int>(enemies.size()) - 1) StartCoroutine(SpawnEnemy());
}

void TankLevelManager::StartCompletion() {
  if (completionStarted_) return;
  completionStarted_ = true;
  StartCoroutine(LevelComplete());
}

Task TankLevelManager::LevelComplete() {
  co_await WaitForSeconds(kCompleteDelay);
  if (InGameUIManager::Instance) InGameUIManager::Instance->OnTankLevelComplete();
}

Task TankLevelManager::SpawnEnemy() {
  co_await WaitForSeconds(kSpawnDelay);
  ++enemySpawnIndex;
  // Two enemies destroyed close together can both pass the test above while only
  // one element is left: the second sequence then finds nothing to bring in.
  if (enemySpawnIndex < static_cast<int>(enemies.size()) && enemies[static_cast<size_t>(enemySpawnIndex)])
    enemies[static_cast<size_t>(enemySpawnIndex)]->SetActive(true);
}

}  // namespace sc
