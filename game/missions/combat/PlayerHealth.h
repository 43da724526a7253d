#pragma once
// Hit points of the player's vehicle or gun, the mode's HUD health bar and its
// colour, and the failed level when they run out (once: later hits still lower
// the value and the bar but report nothing more). An enemy shell ("TankProjectile")
// that touches the player ends there.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Ui.h"

namespace sc {

class PlayerHealth : public Behaviour {
 public:
  float startingHealth = 100;
  Ref<Image> fillImage;  // replaced by the tank or anti-aircraft HUD bar at start
  Color fullColor{0, 1, 0, 1};
  Color endColor{1, 0, 0, 1};
  float currentHealth = 0;
  bool isDead = false;

  void Start() override;
  void TakeDamage(float amount);
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void FillColor(float ratio);
  void GameOver();
  void EndOldestShell();

  // Shells that met the player and wait for the delayed call that ends them, oldest
  // first (one call a shell; the list keeps its room for the next shells).
  std::vector<Ref<SceneObject>> shellsToEnd;
};

}  // namespace sc
