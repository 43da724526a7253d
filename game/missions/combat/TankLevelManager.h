#pragma once
// The controller of one tank level: counts the level's enemies down, brings the
// next one in 2.6 s after each one destroyed, and reports the win 3 s after the
// last. Each enemy's on-destroyed hook is bound to EnemyDown in the scene.
//
// At the firing point the tank goes into its gun view and stays put; until the tank
// gunnery and movement exist the stand-in gun does that part.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

namespace sc {

class TankLevelManager : public Behaviour {
 public:
  std::vector<Ref<SceneObject>> enemies;  // in order of appearance
  int remainingEnemies = 0;
  Ref<Text> enemiesLeft;    // HUD counter: remainingEnemies as a plain number
  int enemySpawnIndex = 1;  // last element brought in; only grows

  void Start() override;
  // The tank reached the firing point.
  void OnPointReached();
  // Exactly once per destroyed enemy of this level.
  void EnemyDown();

 private:
  Task LevelComplete();
  Task SpawnEnemy();
  void ShowCount();
};

}  // namespace sc
