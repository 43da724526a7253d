#pragma once
// The controller of one tank level: counts the level's enemies down, brings the
// next one in 2.6 s after each one destroyed, and reports the win 3 s after the
// last. Each enemy's on-destroyed hook is bound to EnemyDown in the scene.
//
// Spawn order with enemySpawnIndex at its default of 1: element 0 comes at the
// firing point, then elements 2, 3, ... one per destroyed enemy. The controller
// never brings in elements 1..enemySpawnIndex: the level has them active from the
// start, and they are counted like the others.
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

  static constexpr float kSpawnDelay = 2.6f;     // seconds after a destroyed enemy
  static constexpr float kCompleteDelay = 3.0f;  // seconds after the last one

  void Start() override;
  // The tank reached the firing point: the first enemy, the gun view, and the
  // tank stays put for the rest of the level.
  void OnPointReached();
  // Exactly once per destroyed enemy of this level.
  void EnemyDown();

 private:
  Task LevelComplete();
  Task SpawnEnemy();
  void ShowCount();
  void StartCompletion();
  bool completionStarted_ = false;
};

}  // namespace sc
