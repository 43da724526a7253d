#pragma once
// Hit points of one enemy (tank, ground unit or aircraft) and its destruction.
// Every weapon of the player goes through TakeDamage, which takes no amount: each
// hit costs the victim its own damageAmount, so how many hits an enemy takes is
// set per enemy in the level, whatever weapon hits it.
//
// Destroyed: the enemy is hidden, its HUD marker too, the level is told once
// through onEnemyDestroyed, "PlaneDown" plays and the wreck stands 0.6 m lower
// for 2.5 s (a copy from the scene's EffectPool). An aircraft's carrier object is
// hidden along with it.
#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

namespace sc {

struct Template;

class EnemyHealth : public Behaviour {
 public:
  int health = 100;                         // current hit points (scene setting)
  int maxHealth = 0;                        // health at the start; taken only with a health bar
  Ref<Image> HealthBarFill;                 // optional world-space bar
  int damageAmount = 10;                    // hit points lost per hit
  const Template* destroyedTank = nullptr;  // the wreck
  Ref<SceneObject> navMarker;               // optional HUD marker
  Hook<> onEnemyDestroyed;                  // the level's EnemyDown is bound here

  void Start() override;
  // One hit. After the enemy is destroyed further hits do nothing at all, so two
  // rays that reach it in the same frame report it once.
  void TakeDamage();
  void UpdateHealthBar();

  bool destroyed() const { return destroyed_; }

 private:
  bool destroyed_ = false;
};

}  // namespace sc
