#include "game/missions/combat/TankLevelManager.h"

#include "game/missions/combat/StandInGun.h"
#include "game/ui/ingame/InGameUIManager.h"

namespace sc {

void TankLevelManager::Start() {
  remainingEnemies = static_cast<int>(enemies.size());
  ShowCount();
}

void TankLevelManager::ShowCount() {
  if (enemiesLeft) enemiesLeft->SetText(std::to_string(remainingEnemies));
}

void TankLevelManager::OnPointReached() {
  if (!enemies.empty() && enemies[0]) enemies[0]->SetActive(true);
  // Into the gun view, and the tank stays where it is for the rest of the level.
  // The stand-in gun does it until the tank gunnery and movement take over.
  if (StandInGun* gun = StandInGun::OfPlayer()) gun->EnterGunView(true);
}

void TankLevelManager::EnemyDown() {
  --remainingEnemies;
  ShowCount();
  // Only the call that reaches exactly 0 completes; extra calls go below 0.
  if (remainingEnemies == 0) StartCoroutine(LevelComplete());
  if (enemySpawnIndex < static_cast<int>(enemies.size()) - 1) StartCoroutine(SpawnEnemy());
}

Task TankLevelManager::LevelComplete() {
  co_await WaitForSeconds(3.0f);
  if (InGameUIManager::Instance) InGameUIManager::Instance->OnTankLevelComplete();
}

Task TankLevelManager::SpawnEnemy() {
  co_await WaitForSeconds(2.6f);
  ++enemySpawnIndex;
  // Two enemies destroyed close together can both pass the test above while only
  // one element is left: the second sequence then finds nothing to bring in.
  if (enemySpawnIndex < static_cast<int>(enemies.size()) && enemies[static_cast<size_t>(enemySpawnIndex)])
    enemies[static_cast<size_t>(enemySpawnIndex)]->SetActive(true);
}

}  // namespace sc
