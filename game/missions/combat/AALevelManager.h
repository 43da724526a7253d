#pragma once
// The controller of one anti-aircraft level: counts the aircraft down, brings the
// next one in the moment one is shot down, and reports the win 2.5 s after the
// last. Each aircraft's on-destroyed hook is bound to EnemyDown in the scene.
//
// With enemySpawnIndex at its default of 1 the controller brings in elements 2
// onward; elements 0 and 1 fly from the start and are counted like the others.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

namespace sc {

class AALevelManager : public Behaviour {
 public:
  std::vector<Ref<SceneObject>> enemies;  // in order of appearance
  int remainingEnemies = 0;
  Ref<Text> enemiesLeft;
  int enemySpawnIndex = 1;

  static constexpr float kCompleteDelay = 2.5f;  // seconds after the last aircraft

  void Start() override;
  void EnemyDown();
  Task CompleteLevel();

 private:
  void ShowCount();
  void StartCompletion();
  bool completionStarted_ = false;
};

}  // namespace sc
